// The browser build's property lists: XML read with RapidXML. Binary lists
// and embedded (gzip-packed TIFF) textures are refused with a log line: the
// game's particle files are all XML and name their texture by file.
#include "scene/PlistReader.h"

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "stage/base/Log.h"

#define RAPIDXML_NO_EXCEPTIONS
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "rapidxml.hpp"
#pragma GCC diagnostic pop

namespace {

// RapidXML reports a parse error by calling its handler, which must not
// return: it jumps back to readDictionary. Nothing between the two frames
// owns anything (the parser works in the document's pool).
std::jmp_buf* parseFailed = nullptr;
const char* parseError = "";

}  // namespace

namespace rapidxml {

void parse_error_handler(const char* what, void*) {
    parseError = what;
    std::longjmp(*parseFailed, 1);
}

}  // namespace rapidxml

namespace stage {

namespace {

const char* kTag = "PARTICLE";

using Node = rapidxml::xml_node<char>;

std::string textOf(const Node* n) { return std::string(n->value(), n->value_size()); }

PlistValue valueOf(const Node* n) {
    PlistValue out;
    const std::string name(n->name(), n->name_size());
    if (name == "real" || name == "integer") {
        const std::string text = textOf(n);
        char* end = nullptr;
        const double d = std::strtod(text.c_str(), &end);
        if (end == text.c_str()) return out;
        out.type = name == "real" ? PlistValue::Type::Real : PlistValue::Type::Integer;
        out.number = d;
    } else if (name == "true" || name == "false") {
        out.type = PlistValue::Type::Boolean;
        out.number = name == "true" ? 1.0 : 0.0;
    } else if (name == "string") {
        out.type = PlistValue::Type::String;
        out.text = textOf(n);
    }
    return out;
}

bool parseInto(std::vector<char>& buffer, rapidxml::xml_document<char>& doc) {
    std::jmp_buf failed;
    parseFailed = &failed;
    if (setjmp(failed) != 0) {
        parseFailed = nullptr;
        return false;
    }
    doc.parse<rapidxml::parse_default>(buffer.data());
    parseFailed = nullptr;
    return true;
}

}  // namespace

bool PlistReader::readDictionary(const std::string& text, const std::string& what, Dictionary& out) {
    out.clear();
    if (text.compare(0, 6, "bplist") == 0) {
        STAGE_LOGE(kTag, "particle file %s is a binary property list, which the browser build does not read; "
                   "the particle is skipped", what.c_str());
        return false;
    }
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    rapidxml::xml_document<char> doc;
    if (!parseInto(buffer, doc)) {
        STAGE_LOGE(kTag, "particle file %s is not a readable property list (%s)", what.c_str(), parseError);
        return false;
    }
    const Node* plist = doc.first_node("plist");
    if (!plist) {
        STAGE_LOGE(kTag, "particle file %s is not a readable property list", what.c_str());
        return false;
    }
    const Node* dict = plist->first_node();
    if (!dict || std::string(dict->name(), dict->name_size()) != "dict") {
        STAGE_LOGE(kTag, "particle file %s does not hold a dictionary", what.c_str());
        return false;
    }
    for (const Node* key = dict->first_node(); key; key = key->next_sibling()) {
        if (std::string(key->name(), key->name_size()) != "key") continue;
        const Node* value = key->next_sibling();
        if (!value) break;
        out[textOf(key)] = valueOf(value);
        key = value;
    }
    return true;
}

bool PlistReader::readsEmbeddedTextures() { return false; }

bool PlistReader::inflate(const std::vector<uint8_t>&, std::vector<uint8_t>& out, size_t) {
    out.clear();
    STAGE_LOGE(kTag, "packed data is not unpacked in the browser build");
    return false;
}

}  // namespace stage
