/*
 * Converts between plain text and base64 gzip, and reads XML into simple trees and maps.
 * Compression runs a zlib stream through `Pump` and encodes the result; decompression decodes
 * first and then runs the same pump the other way. The XML functions build on `GetParseByXml`,
 * which parses, finds one element and copies its children out of the document. The two map readers
 * differ in where the value stands: inside the key's element, or in the element after it.
 */
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/TString.h"

#include <pugixml.hpp>
#include <zlib.h>

// The two formats that need libraries: gzip in base64, and XML.

namespace QV {

namespace {

// A character's position is its six-bit value, so the order serves both encoding and decoding.
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Adding 16 to the window bits makes zlib write and expect a gzip wrapper; both directions must
// use the same value.
constexpr int kGzipWindow = MAX_WBITS + 16;

std::string ToBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // Eight bits come in and six go out, with the rest waiting in `count`. Bits already
        // written stay in the upper part of `bits`, where the mask hides them.
        for (count += 8; count >= 6; count -= 6) {
            text += kBase64[bits >> (count - 6) & 63];
        }
    }
    if (count > 0) {
        // Fills the last digit with zero bits: "A" is 65 and gives 16, then 65 << 4 masked to 16,
        // so "QQ" and, after padding, "QQ==".
        text += kBase64[bits << (6 - count) & 63];
    }
    return text.append((4 - text.size() % 4) % 4, '=');
}

/// Runs `step` over all of `input`; nothing when the stream does not come to its proper end.
std::optional<std::string> Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int flush) {
    // zlib's field may lack the const; the input is only read.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = uInt(input.size());
    std::string output;
    int result = Z_OK;
    // `Z_OK` means that there is more to do, so output of any length is gathered block by block.
    // Input that breaks off early ends in an error code instead of `Z_STREAM_END`, and the partial
    // output is dropped.
    while (result == Z_OK) {
        std::array<char, 1024> block{};
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        result = step(&stream, flush);
        output.append(block.data(), block.size() - stream.avail_out);
    }
    return result == Z_STREAM_END ? std::optional(output) : std::nullopt;
}

TString::XmlNode Copy(pugi::xml_node source, int depth) {
    // Bounds the recursion, so that deep nesting ends in an error and not in an exhausted stack.
    if (depth > Json::kMaxDepth) {
        throw Error("The XML is nested too deeply.");
    }
    TString::XmlNode node{source.value()};
    for (const pugi::xml_node child : source) {
        // Adds the text below in document order: `a` holding "x" and then `b` with "y" gets the
        // text "xy".
        node.text += node.children.emplace_back(Copy(child, depth + 1)).text;
    }
    return node;
}

} // namespace

std::string TString::FromBase64(std::string_view text) {
    // When there is nothing but "=", the search gives npos and adding 1 wraps to 0, so no digits
    // remain. Empty text passes the check and decodes to no bytes.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    if (text.size() % 4 != 0 || text.size() - digits.size() > 2 ||
        digits.find_first_not_of(kBase64) != std::string_view::npos) {
        throw Error("The input is not a valid Base-64 string.");
    }
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char digit : digits) {
        bits = bits << 6 | unsigned(kBase64.find(digit));
        count += 6;
        // Reverses the encoder: "QQ==" gives 16 and 16, together 1040 in twelve bits; shifting by
        // 4 leaves 65, and the four spare bits are dropped.
        if (count >= 8) {
            count -= 8;
            bytes += char(bits >> count);
        }
    }
    return bytes;
}

std::string TString::CompressString(std::string_view value) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY);
    // The whole input is present from the start, hence `Z_FINISH`. Should the stream not finish,
    // the caller gets the uncompressed text back.
    const auto packed = Pump(stream, value, &deflate, Z_FINISH);
    deflateEnd(&stream);
    return packed ? ToBase64(*packed) : std::string(value);
}

std::string TString::DecompressString(std::string_view value) {
    // Decoding may throw, so it comes before the stream is set up and needs release.
    const std::string packed = FromBase64(value);
    z_stream stream{};
    inflateInit2(&stream, kGzipWindow);
    const auto text = Pump(stream, packed, &inflate, Z_NO_FLUSH);
    inflateEnd(&stream);
    return text.value_or(std::string(value));
}

std::vector<TString::XmlNode> TString::GetParseByXml(std::string_view sXml, std::string_view sNodeName) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(sXml.data(), sXml.size()); !result) {
        throw Error(result.description());
    }
    const pugi::xml_node element =
        document.document_element().first_element_by_path(std::string(sNodeName).c_str(), '.');
    if (!element) {
        throw Error(format("The XML has no element '{0}'.", sNodeName));
    }
    // The copies own their strings and so outlive the local document.
    return Copy(element, 0).children;
}

OrderedMap<std::string, std::string> TString::GetDicParseByXml(std::string_view sXml, std::string_view sNodeName) {
    OrderedMap<std::string, std::string> map;
    for (const XmlNode& node : GetParseByXml(sXml, sNodeName)) {
        if (node.children.size() > 1) {
            qv::log().Warning("GetDicParseByXml node::{0}  ChildNodes Count>1", node.text);
        } else if (node.children.empty()) {
            qv::log().Error("GetDicParseByXml node::{0}  ChildNodes Count == 0", node.text);
        }
        // The checks here log and carry on: a repeated key takes the later value, and a node
        // without children maps to empty text.
        if (map.contains(node.text)) {
            qv::log().Warning("GetDicParseByXml Dictionary has key::" + node.text);
        }
        map[node.text] = node.children.empty() ? "" : node.children.front().text;
    }
    return map;
}

OrderedMap<std::string, std::string> TString::GetDicParseByXml2(std::string_view sXml, std::string_view sNodeName) {
    const std::vector<XmlNode> nodes = GetParseByXml(sXml, sNodeName);
    if (nodes.size() % 2 != 0) {
        qv::log().Warning("GetDicParseByXml2 lNodes Count$2 != 0  lNodes.Count::{0}", nodes.size());
    }
    OrderedMap<std::string, std::string> map;
    // An odd last node is left out. Writing `i + 1 <` also avoids subtracting from a size of zero.
    for (std::size_t i = 0; i + 1 < nodes.size(); i += 2) {
        map[nodes[i].text] = nodes[i + 1].text;
    }
    return map;
}

} // namespace QV
