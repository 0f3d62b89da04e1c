/*
 * Finds an image's size from its bytes and refuses files that are malformed or out of bounds.
 * checkImage() reads the file through readImageSize(), which passes the bytes to parseImageSize();
 * the signature there decides between the PNG header and the SVG path. For an SVG, the scanner
 * first walks the whole document and keeps the text of the root tag, and only then are the size
 * attributes looked up in that text. Failures found on the way are thrown as ContentError through
 * refuse().
 */
#include "engine/content/image_header.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/platform/limits.h"
#include "engine/platform/printable_text.h"

namespace regolith::content {

namespace {

// A sprite's file is small hand-written art; anything this large is not one.
constexpr std::size_t kImageFileLimit = 16 * 1024 * 1024;

// Being noreturn lets functions such as svgLength() and svgSize() end in a call to it without
// returning a value.
[[noreturn]] void refuse(const std::string& label, const std::string& what) {
    throw ContentError(platform::printable(label, 400) + ": " + what);
}

ImageSize pngSize(std::string_view bytes, const std::string& label) {
    // Signature (8), then the IHDR chunk: length (4), "IHDR", width and height big-endian.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") refuse(label, "a PNG without its header");
    auto big = [&](std::size_t at) {
        std::uint32_t v = 0;
        // The cast keeps bytes from 0x80 up from turning negative before they are merged. The
        // bytes 00 00 01 2C give 1 * 256 + 44 = 300.
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {static_cast<double>(big(16)), static_cast<double>(big(20))};
}

// A walk over the tags of an SVG document: enough XML to find the root's attributes and to know
// that every element is closed, which a truncated file fails.
class SvgScanner {
  public:
    // Holds a view of the text and a reference to the label, so both must outlive the scanner; the
    // root tag is a view into the same text.
    SvgScanner(std::string_view text, const std::string& label) : s_(text), label_(label) {}

    // Empty until scan() has passed the root. It runs from the element's name, without the '<',
    // through the closing '>'.
    std::string_view rootTag() const { return rootTag_; }

    void scan() {
        // The names of the elements still open, innermost last. An opening tag pushes its name and
        // a closing tag must match the last one, so <svg><g></g></svg> grows the stack to two and
        // empties it again, which marks the root as done.
        std::vector<std::string_view> open;
        bool rootDone = false;
        // The text is skipped before the test, so the body starts at a '<' and trailing whitespace
        // ends the loop.
        while (skipText(), pos_ < s_.size()) {
            if (rootDone && !isMarkup()) refuse(label_, "an SVG with content after its root element");
            // Comments and CDATA sections also begin with "<!", so they are tested before the
            // general declaration case.
            if (startsWith("<!--")) {
                skipPast("-->", "an unclosed comment");
            } else if (startsWith("<![CDATA[")) {
                if (open.empty()) refuse(label_, "an SVG with character data outside its root element");
                skipPast("]]>", "an unclosed CDATA section");
            } else if (startsWith("<?")) {
                skipPast("?>", "an unclosed processing instruction");
            } else if (startsWith("<!")) {
                if (seenElement_) refuse(label_, "an SVG with a declaration inside it");
                declaration();
            } else if (startsWith("</")) {
                pos_ += 2;
                const std::string_view name = readName();
                skipSpace();
                if (!consume('>')) refuse(label_, "an SVG with a broken closing tag");
                // The empty test comes first because back() needs at least one element.
                if (open.empty() || open.back() != name)
                    refuse(label_,
                           "an SVG whose closing tag </" + std::string(name) + "> matches no open element");
                open.pop_back();
                if (open.empty()) rootDone = true;
            } else {
                ++pos_;
                const std::size_t tagStart = pos_;
                const std::string_view name = readName();
                if (name.empty()) refuse(label_, "an SVG with a stray '<'");
                // The name is compared with its prefix, so a root written as svg:svg is refused
                // too.
                if (!seenElement_ && name != "svg")
                    refuse(label_, "not an SVG: its root element is not <svg>");
                if (rootDone) refuse(label_, "an SVG with a second root element");
                const bool selfClosing = skipAttributes();
                // Only the first element is kept, which is why this comes before seenElement_ is
                // set.
                if (!seenElement_) rootTag_ = s_.substr(tagStart, pos_ - tagStart);
                seenElement_ = true;
                // A self-closing element is never pushed; if nothing is open, it is the root
                // itself and the document is complete.
                if (!selfClosing)
                    open.push_back(name);
                else if (open.empty())
                    rootDone = true;
            }
        }
        // Reached by an empty text or one that holds only comments, processing instructions and
        // declarations.
        if (!seenElement_) refuse(label_, "not an SVG: no <svg> element");
        if (!open.empty())
            refuse(label_, "a truncated SVG: <" + std::string(open.back()) + "> is never closed");
    }

  private:
    // substr() shortens the piece at the end of the text, so a prefix that no longer fits compares
    // unequal.
    bool startsWith(std::string_view p) const { return s_.substr(pos_, p.size()) == p; }
    bool isMarkup() const { return startsWith("<!--") || startsWith("<?"); }
    bool consume(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // std::isspace is defined only for unsigned char values and EOF, hence the cast.
    void skipSpace() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    // Character data between tags: only whitespace is allowed outside the root element.
    void skipText() {
        while (pos_ < s_.size() && s_[pos_] != '<') {
            if (!seenElement_ && !std::isspace(static_cast<unsigned char>(s_[pos_])))
                refuse(label_, "not an SVG: text before its root element");
            ++pos_;
        }
    }
    void skipPast(std::string_view end, const char* what) {
        const std::size_t at = s_.find(end, pos_);
        if (at == std::string_view::npos) refuse(label_, std::string("a truncated SVG: ") + what);
        pos_ = at + end.size();
    }
    // <!DOCTYPE ...>: an internal subset could declare entities, which nothing here needs.
    void declaration() {
        const std::size_t end = s_.find('>', pos_);
        if (end == std::string_view::npos) refuse(label_, "a truncated SVG: an unclosed declaration");
        // An internal subset opens its '[' before any '>' of its own, so looking as far as the
        // first '>' is enough: in <!DOCTYPE svg [<!ENTITY a "b">]> the bracket comes before the
        // end of the entity.
        if (s_.substr(pos_, end - pos_).find('[') != std::string_view::npos)
            refuse(label_, "an SVG with a document type that declares entities");
        pos_ = end + 1;
    }
    // Bytes from 0x80 up count as name characters, so UTF-8 names pass through undecoded. With no
    // name character at hand it returns an empty view and does not move.
    std::string_view readName() {
        const std::size_t start = pos_;
        while (pos_ < s_.size()) {
            const auto c = static_cast<unsigned char>(s_[pos_]);
            if (std::isalnum(c) || c == ':' || c == '_' || c == '-' || c == '.' || c >= 0x80)
                ++pos_;
            else
                break;
        }
        return s_.substr(start, pos_ - start);
    }
    // Past the attributes to the tag's end; true for "/>".
    bool skipAttributes() {
        // Each round takes one name="value" pair, and the tag can end only between pairs.
        for (;;) {
            skipSpace();
            if (pos_ >= s_.size()) refuse(label_, "a truncated SVG: a tag is cut off");
            if (consume('>')) return false;
            if (startsWith("/>")) {
                pos_ += 2;
                return true;
            }
            if (readName().empty()) refuse(label_, "an SVG with a broken tag");
            skipSpace();
            if (!consume('=')) refuse(label_, "an SVG with an attribute without a value");
            skipSpace();
            if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\''))
                refuse(label_, "an SVG with an unquoted attribute value");
            const char quote = s_[pos_++];
            // Jumping to the matching quote means that a '>' or "/>" inside a value does not end
            // the tag.
            const std::size_t end = s_.find(quote, pos_);
            if (end == std::string_view::npos) refuse(label_, "a truncated SVG: an attribute is cut off");
            pos_ = end + 1;
        }
    }

    std::string_view s_;
    const std::string& label_;
    std::size_t pos_ = 0;
    bool seenElement_ = false;
    std::string_view rootTag_;
};

// The value of one attribute in the root tag's text, found as ` name="..."`.
std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // Whitespace must come before the name, so a search for width passes over stroke-width.
        // Position 0 is the start of the element's own name.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size()) return std::nullopt;
        const char quote = tag[i];
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const std::size_t end = tag.find(quote, i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return std::string(tag.substr(i + 1, end - i - 1));
    }
    return std::nullopt;
}

// An SVG length in pixels, as SDL_image's rasteriser reads it (96 dots per inch).
double svgLength(const std::string& text, const char* which, const std::string& label) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin) refuse(label, std::string("an SVG whose ") + which + " is not a number");
    // strtod stops at the first character it cannot use, and what is left is the unit: "10mm"
    // gives 10 and "mm", hence 10 * 96 / 25.4, about 37.8 pixels.
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    // A bare number counts as pixels. Units are matched exactly, so "%", "em" or "PX" is refused.
    static const std::pair<const char*, double> kUnits[] = {
        {"", 1.0},           {"px", 1.0},         {"pt", 96.0 / 72.0}, {"pc", 16.0},
        {"mm", 96.0 / 25.4}, {"cm", 96.0 / 2.54}, {"in", 96.0}};
    for (const auto& [name, scale] : kUnits)
        if (unit == name) return value * scale;
    refuse(label, std::string("an SVG whose ") + which + " is not in px, pt, pc, mm, cm or in");
}

ImageSize svgSize(std::string_view bytes, const std::string& label) {
    // The scanner would take a UTF-8 byte order mark for text before the root and refuse the file.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    SvgScanner scanner(bytes, label);
    // Has to run before rootTag() is read, and throws if the document is not whole.
    scanner.scan();
    const std::string_view root = scanner.rootTag();
    const auto width = attribute(root, "width"), height = attribute(root, "height");
    if (width && height) return {svgLength(*width, "width", label), svgLength(*height, "height", label)};
    // Without both sides the rasteriser takes the view box's.
    if (const auto box = attribute(root, "viewBox")) {
        double v[4];
        const char* p = box->c_str();
        for (double& value : v) {
            while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
            char* end = nullptr;
            value = std::strtod(p, &end);
            if (end == p) refuse(label, "an SVG whose viewBox is not four numbers");
            p = end;
        }
        // The box lists min-x, min-y, width and height, so "0 0 32 16" gives 32 by 16. Each side
        // falls back on its own: with width="64" alone, the result is 64 by 16.
        return {width ? svgLength(*width, "width", label) : v[2],
                height ? svgLength(*height, "height", label) : v[3]};
    }
    refuse(label, "an SVG that gives its size neither by width and height nor by a viewBox");
}

}  // namespace

ImageSize parseImageSize(std::string_view bytes, const std::string& label) {
    // Whatever lacks the PNG signature goes to the SVG scanner, which refuses other formats.
    if (bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n") return pngSize(bytes, label);
    return svgSize(bytes, label);
}

ImageSize readImageSize(const std::filesystem::path& file) {
    std::error_code ec;
    // The size is asked for before reading, so a file over the limit is not loaded. The error_code
    // form lets a missing file be reported as a ContentError instead of a filesystem exception.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) refuse(file.string(), "cannot read the image: " + ec.message());
    if (size > kImageFileLimit) refuse(file.string(), "an image file larger than 16 MiB");
    std::ifstream in(file, std::ios::binary);
    if (!in) refuse(file.string(), "cannot open the image");
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    return parseImageSize(bytes, file.string());
}

void checkImage(const std::filesystem::path& file, int frames) {
    const ImageSize size = readImageSize(file);
    const platform::Bound& side = platform::limits::kImageSide;
    // An SVG may give fractions, so sides are rounded up to whole pixels before the check: 31.2
    // counts as 32.
    for (const double v : {size.width, size.height})
        if (!platform::within(std::ceil(v), side)) refuse(file.string(), platform::outOfRange(v, side));
    // At least one pixel column is needed for each frame: 8 frames fit a width of 7.5, which
    // rounds up to 8, but not one of 7.
    if (std::ceil(size.width) < frames)
        refuse(file.string(), "an image " + platform::numberText(size.width) + " px wide cannot hold " +
                                  std::to_string(frames) + " frames");
}

}  // namespace regolith::content
