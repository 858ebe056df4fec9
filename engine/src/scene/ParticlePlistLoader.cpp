/*
 * Turns a particle property list, XML or binary, into a ParticleConfig. loadFile reads the bytes
 * and passes them to loadData, which tidies XML text, has PlistReader parse it into a dictionary
 * and then copies values out through Dict, giving a default to what is absent or unusable. Only
 * maxParticles is required. An embedded texture goes through decodeBase64 and then inflate into
 * the config's textureImage.
 */
#include "stage/scene/ParticlePlistLoader.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "scene/PlistReader.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"

namespace stage {

namespace {

const char* kTag = "PARTICLE";

// A typed view over the parsed values. It holds references only, so the dictionary and the file
// name must outlive it.
struct Dict {
    const PlistReader::Dictionary& values;
    const std::string& what;

    const PlistValue* get(const char* key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }

    // A string that holds a NUL (an XML "&#0;" or a binary U+0000 can make
    // one) is refused as a bad value.
    bool stringValue(const PlistValue& v, const char* key, std::string& out) const {
        if (v.text.find('\0') != std::string::npos) {
            badString(key);
            return false;
        }
        out = v.text;
        return true;
    }

    // Returns false for a key that is missing, of the wrong type, unparsable or out of range. The
    // range test runs after out is written, so out may be used only when the result is true.
    bool number(const char* key, double& out) const {
        const PlistValue* v = get(key);
        if (!v) return false;
        switch (v->type) {
            case PlistValue::Type::Real:
            case PlistValue::Type::Integer:
            case PlistValue::Type::Boolean: out = v->number; break;
            case PlistValue::Type::String: {
                std::string text;
                if (!stringValue(*v, key, text)) return false;
                char* end = nullptr;
                // strtod reads a leading number and ignores the rest, so "12px" gives 12, while
                // text with no number at its start leaves end at the beginning and is refused. It
                // also accepts "nan" and "inf", which the finite test below rejects.
                double d = std::strtod(text.c_str(), &end);
                if (end == text.c_str()) return false;
                out = d;
                break;
            }
            default: return false;
        }
        // Nothing sensible in an emitter is this large; such a value is a
        // corrupt file, and keeping it would overflow later arithmetic.
        if (!std::isfinite(out) || std::fabs(out) > 1e7) return false;
        return true;
    }
    // A bad value and a missing one both end in the default, so one corrupt field does not fail
    // the load.
    float f(const char* key, float def) const {
        double d;
        return number(key, d) ? static_cast<float>(d) : def;
    }
    std::string str(const char* key) const {
        const PlistValue* v = get(key);
        if (!v || v->type != PlistValue::Type::String) return "";
        std::string text;
        if (!stringValue(*v, key, text)) return "";
        return text;
    }
    void badString(const char* key) const {
        STAGE_LOGW(kTag, "particle file %s: %s holds a NUL character; ignored", what.c_str(), key);
    }
};

// Blend factors GL accepts for glBlendFunc; anything else falls back.
bool validFactor(double v) {
    static const uint32_t ok[] = {0, 1, 0x300, 0x301, 0x302, 0x303, 0x304, 0x305, 0x306, 0x307, 0x308};
    // The comparison is made on the double, so 1.5 matches nothing, and a factor that passes
    // converts to uint32_t exactly.
    for (uint32_t k : ok)
        if (v == k) return true;
    return false;
}

}  // namespace

// Skips spaces, tabs and line breaks, stops at the first '=', and fails on any other character
// outside the alphabet. On such a failure out may hold the bytes decoded so far.
bool ParticlePlistLoader::decodeBase64(const std::string& text, std::vector<uint8_t>& out) {
    out.clear();
    uint32_t acc = 0;
    int bits = 0;
    for (char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z') v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z') v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9') v = ch - '0' + 52;
        else if (ch == '+') v = 62;
        else if (ch == '/') v = 63;
        else if (ch == '=') break;
        else if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') continue;
        else return false;
        // Each character adds six bits and a byte leaves as soon as eight are waiting. For "TW"
        // the values 19 and 22 make 12 bits; the top eight give 0x4D and four remain for the next
        // character. Old bits shifted off the top of acc were already written out, and leftover
        // bits at the end are dropped.
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xff));
        }
    }
    // Text that decodes to nothing counts as a failure.
    return !out.empty();
}

bool ParticlePlistLoader::inflate(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t limit) {
    return PlistReader::inflate(in, out, limit);
}

bool ParticlePlistLoader::loadFile(const std::string& path, ParticleConfig& out) {
    std::vector<uint8_t> bytes;
    if (!FileUtils::getInstance()->readFile(path, bytes) || bytes.empty()) {
        STAGE_LOGE(kTag, "cannot read particle file %s", path.c_str());
        return false;
    }
    return loadData(bytes.data(), bytes.size(), path, out);
}

bool ParticlePlistLoader::loadData(const uint8_t* data, size_t size, const std::string& what, ParticleConfig& out) {
    // Resetting first means an early return leaves the defaults rather than values from a previous
    // load.
    out = ParticleConfig();
    if (!data || size == 0 || size > (64u << 20)) {
        STAGE_LOGE(kTag, "particle file %s is empty or too large", what.c_str());
        return false;
    }
    // Built with an explicit size because binary data may contain zero bytes.
    std::string text(reinterpret_cast<const char*>(data), size);
    bool binary = text.compare(0, 6, "bplist") == 0;
    // Trimming applies to XML only; in a binary list the same bytes could be real content.
    if (!binary) {
        // Some editors write a byte-order mark; some files carry leftovers
        // after the document's end.
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
        size_t end = text.find("</plist>");
        // The closing tag is 8 characters long, so it is kept and everything after it goes.
        if (end != std::string::npos) text.resize(end + 8);
    }
    PlistReader::Dictionary values;
    if (!PlistReader::readDictionary(text, what, values)) return false;
    Dict d{values, what};
    double maxP = 0;
    // Zero is accepted here. A larger count is capped below rather than refused: 25000 becomes
    // 10000.
    if (!d.number("maxParticles", maxP) || maxP < 0) {
        STAGE_LOGE(kTag, "particle file %s has no usable maxParticles", what.c_str());
        return false;
    }
    ParticleConfig& c = out;
    // A pool beyond this is a corrupt file, not an effect.
    c.maxParticles = static_cast<int>(std::min(maxP, 10000.0));
    // Only a value of exactly 1 selects Radius; a missing key or any other number means Gravity.
    c.mode = d.f("emitterType", 0) == 1.f ? ParticleConfig::Mode::Radius : ParticleConfig::Mode::Gravity;
    c.duration = d.f("duration", -1.f);
    c.life = d.f("particleLifespan", 0.f);
    c.lifeVar = d.f("particleLifespanVariance", 0.f);
    c.angle = d.f("angle", 0.f);
    c.angleVar = d.f("angleVariance", 0.f);
    c.sourcePosition = Point(d.f("sourcePositionx", 0.f), d.f("sourcePositiony", 0.f));
    c.sourcePositionVar = Point(d.f("sourcePositionVariancex", 0.f), d.f("sourcePositionVariancey", 0.f));
    c.startSize = d.f("startParticleSize", 0.f);
    c.startSizeVar = d.f("startParticleSizeVariance", 0.f);
    c.endSize = d.f("finishParticleSize", -1.f);
    c.endSizeVar = d.f("finishParticleSizeVariance", 0.f);
    c.startSpin = d.f("rotationStart", 0.f);
    c.startSpinVar = d.f("rotationStartVariance", 0.f);
    c.endSpin = d.f("rotationEnd", 0.f);
    c.endSpinVar = d.f("rotationEndVariance", 0.f);
    // Builds the four channel keys from a prefix, so "startColor" reads startColorRed,
    // startColorGreen, startColorBlue and startColorAlpha. Each channel falls back on its own.
    auto color = [&](const char* prefix, Color4F def) {
        std::string p(prefix);
        return Color4F(d.f((p + "Red").c_str(), def.r), d.f((p + "Green").c_str(), def.g),
                       d.f((p + "Blue").c_str(), def.b), d.f((p + "Alpha").c_str(), def.a));
    };
    c.startColor = color("startColor", Color4F(1, 1, 1, 1));
    c.startColorVar = color("startColorVariance", Color4F(0, 0, 0, 0));
    c.endColor = color("finishColor", Color4F(1, 1, 1, 0));
    c.endColorVar = color("finishColorVariance", Color4F(0, 0, 0, 0));
    c.gravity = Point(d.f("gravityx", 0.f), d.f("gravityy", 0.f));
    c.speed = d.f("speed", 0.f);
    c.speedVar = d.f("speedVariance", 0.f);
    c.radialAccel = d.f("radialAcceleration", 0.f);
    c.radialAccelVar = d.f("radialAccelVariance", 0.f);
    c.tangentialAccel = d.f("tangentialAcceleration", 0.f);
    c.tangentialAccelVar = d.f("tangentialAccelVariance", 0.f);
    // The start radius comes from the maxRadius key and the end radius from minRadius. The two are
    // not compared, so a file whose maximum is the smaller keeps its values as written.
    c.startRadius = d.f("maxRadius", 0.f);
    c.startRadiusVar = d.f("maxRadiusVariance", 0.f);
    c.endRadius = d.f("minRadius", 0.f);
    c.endRadiusVar = d.f("minRadiusVariance", 0.f);
    c.rotatePerSecond = d.f("rotatePerSecond", 0.f);
    c.rotatePerSecondVar = d.f("rotatePerSecondVariance", 0.f);
    double rate;
    // A missing or negative rate leaves the value ParticleConfig was constructed with.
    if (d.number("emissionRate", rate) && rate >= 0) c.emissionRate = static_cast<float>(rate);

    double src = -1, dst = -1, additive = 0;
    // Both keys are read up front so that a lone factor can be told from none: one alone earns the
    // warning, while a file with neither gets additive blending silently.
    bool hasSrc = d.number("blendFuncSource", src), hasDst = d.number("blendFuncDestination", dst);
    if (hasSrc && hasDst && validFactor(src) && validFactor(dst)) {
        c.blend = BlendFunc{static_cast<uint32_t>(src), static_cast<uint32_t>(dst)};
    } else {
        if (hasSrc || hasDst) STAGE_LOGW(kTag, "particle file %s has unusable blend factors; additive used", what.c_str());
        c.blend = BlendFunc::ADDITIVE;
    }
    // Comes last because the flag overrides even a valid pair of factors.
    if (d.number("blendAdditive", additive) && additive != 0) c.blend = BlendFunc::ADDITIVE;

    c.textureFileName = d.str("textureFileName");
    std::string embedded = d.str("textureImageData");
    if (!embedded.empty() && !PlistReader::readsEmbeddedTextures()) {
        STAGE_LOGE(kTag, "particle file %s embeds its texture, which this build does not read; the particle is skipped",
                   what.c_str());
        // Clears the fields already filled in, so that this failure too leaves a default config.
        out = ParticleConfig();
        return false;
    }
    if (!embedded.empty()) {
        std::vector<uint8_t> packed;
        // Unlike an unsupported embedded texture, a damaged one does not fail the load: the image
        // is emptied of anything partly unpacked, and the config keeps its textureFileName.
        if (!decodeBase64(embedded, packed) || !inflate(packed, c.textureImage)) {
            STAGE_LOGW(kTag, "particle file %s: embedded texture cannot be unpacked", what.c_str());
            c.textureImage.clear();
        }
    }
    return true;
}

}  // namespace stage
