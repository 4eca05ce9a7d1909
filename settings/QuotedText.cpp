/*
 * Turns arbitrary bytes into one double-quoted, printable line. quotedText walks the input once:
 * ASCII is copied or escaped, and from 0x80 up characterLength decides whether a whole UTF-8
 * character is copied or a single byte goes to appendHex.
 */
#include "settings/QuotedText.h"

namespace klotzfall::settings {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// How many bytes the UTF-8 character at text[at] takes, or 0 when no valid one starts there
// (overlong forms and surrogates included).
std::size_t characterLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // Range for the second byte, narrowed below for four leads: E0 80 would be overlong, ED A0 a
    // surrogate, F4 90 beyond U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length test comes first, so a character cut off by the end of text is refused before its
    // missing bytes are read.
    if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(byte(i))) return 0;
    return length;
}

void appendHex(std::string& out, unsigned char c)
{
    out += "\\x";
    out += kHexDigits[c >> 4];
    out += kHexDigits[c & 0xF];
}

}  // namespace

std::string quotedText(std::string_view text, std::size_t limit)
{
    std::string out = "\"";
    std::size_t at = 0;
    // The limit counts input bytes, not output; a character starting before it is copied whole, up
    // to three bytes past it.
    while (at < text.size() && at < limit) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            appendHex(out, c);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            const std::size_t length = characterLength(text, at);
            // The C1 controls (U+0080 to U+009F) act on terminals as the 7-bit ones do.
            const bool control = length == 2 && c == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
            // Only one byte is consumed here: for C2 85 the next round meets 85 alone, gets length
            // 0 and yields \xc2\x85.
            if (length == 0 || control) {
                appendHex(out, c);
            } else {
                out.append(text.substr(at, length));
                at += length;
                continue;
            }
        }
        ++at;
    }
    out += '"';
    // Stands outside the closing quote and gives the full input size, not the bytes left out.
    if (at < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace klotzfall::settings
