// The desktop's property lists: libplist reads XML and binary lists, zlib
// unpacks embedded textures.
#include "scene/PlistReader.h"

#include <plist/plist.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>

#include "stage/base/Log.h"

namespace stage {

namespace {

const char* kTag = "PARTICLE";

// A node's value. Strings are read by their stated length: libplist's own
// copying call asserts (and ends the process) when a string holds a NUL.
PlistValue valueOf(plist_t v) {
    PlistValue out;
    switch (plist_get_node_type(v)) {
        case PLIST_REAL:
            out.type = PlistValue::Type::Real;
            plist_get_real_val(v, &out.number);
            break;
        case PLIST_UINT: {
            uint64_t u = 0;
            plist_get_uint_val(v, &u);
            out.type = PlistValue::Type::Integer;
            // libplist keeps negative integers as their two's complement.
            out.number = static_cast<double>(static_cast<int64_t>(u));
            break;
        }
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(v, &b);
            out.type = PlistValue::Type::Boolean;
            out.number = b ? 1.0 : 0.0;
            break;
        }
        case PLIST_STRING: {
            uint64_t length = 0;
            const char* p = plist_get_string_ptr(v, &length);
            if (!p) break;
            out.type = PlistValue::Type::String;
            out.text.assign(p, static_cast<size_t>(length));
            break;
        }
        default: break;
    }
    return out;
}

// Whether a dictionary key holds a NUL (a binary list's UTF-16 key can hold
// U+0000). libplist hands a key's text out only through calls that copy it up
// to the first NUL and then assert the copy has the key's stated length,
// which ends the process; its XML writer writes the key by that length, so
// the key is written on its own and the output looked at.
bool keyHoldsNul(plist_t key) {
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(key, &xml, &length);
    const bool nul = !xml || std::memchr(xml, 0, length) != nullptr;
    plist_to_xml_free(xml);
    return nul;
}

}  // namespace

bool PlistReader::readDictionary(const std::string& text, const std::string& what, Dictionary& out) {
    out.clear();
    plist_t root = nullptr;
    plist_from_memory(text.data(), static_cast<uint32_t>(text.size()), &root);
    if (!root) {
        STAGE_LOGE(kTag, "particle file %s is not a readable property list", what.c_str());
        return false;
    }
    if (plist_get_node_type(root) != PLIST_DICT) {
        STAGE_LOGE(kTag, "particle file %s does not hold a dictionary", what.c_str());
        plist_free(root);
        return false;
    }
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(root, &it);
    bool ok = true;
    for (;;) {
        // The value first, without its key: the key is read only once it is
        // known to be safe to read.
        plist_t value = nullptr;
        plist_dict_next_item(root, it, nullptr, &value);
        if (!value) break;
        plist_t keyNode = plist_dict_item_get_key(value);
        if (plist_get_node_type(keyNode) != PLIST_KEY || keyHoldsNul(keyNode)) {
            STAGE_LOGE(kTag, "particle file %s has a damaged key (a NUL character in it)", what.c_str());
            out.clear();
            ok = false;
            break;
        }
        char* key = nullptr;
        plist_get_key_val(keyNode, &key);
        if (key) out[key] = valueOf(value);
        std::free(key);
    }
    std::free(it);
    plist_free(root);
    return ok;
}

bool PlistReader::readsEmbeddedTextures() { return true; }

bool PlistReader::inflate(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t limit) {
    out.clear();
    if (in.empty()) return false;
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    // 32 + MAX_WBITS: accept gzip and zlib headers alike.
    if (inflateInit2(&zs, 32 + MAX_WBITS) != Z_OK) return false;
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    uint8_t buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = buf;
        zs.avail_out = sizeof buf;
        rc = ::inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.insert(out.end(), buf, buf + (sizeof buf - zs.avail_out));
        if (out.size() > limit) {
            rc = Z_MEM_ERROR;
            break;
        }
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_BUF_ERROR;  // truncated stream
            break;
        }
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) out.clear();
    return rc == Z_STREAM_END && !out.empty();
}

}  // namespace stage
