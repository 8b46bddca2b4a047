#pragma once

#include <cstddef>
#include <string_view>

// One line of a settings file as the window system's profile reader takes it: trimmed of blanks,
// tabs and carriage returns; ';' first makes a comment; '[' first opens a section, which needs
// its ']'; otherwise a line with '=' is a key and its value, any other line is ignored.
class IniLine {
public:
    enum class Kind {
        Ignored,       // blank, comment, or no '=': the section goes on
        Section,       // "[name]"
        BrokenSection, // '[' without ']': what follows belongs to no section
        Entry,         // "key=value"
    };

    // Where a line starts and ends within a file's bytes.
    struct Span {
        std::size_t begin; // first byte
        std::size_t end;   // one past the last byte before the line break ("\n" or "\r\n")
        std::size_t next;  // first byte of the next line
    };

    explicit IniLine(std::string_view line);

    Kind kind() const { return m_kind; }
    // The section's name or the key, trimmed.
    std::string_view name() const { return m_name; }
    // The value, trimmed, without one pair of enclosing quotes (both ' or both ").
    std::string_view value() const { return m_value; }
    // Offset in the line of the first byte after the key's '='.
    std::size_t valueOffset() const { return m_valueOffset; }

    // Offset of the first line: past the UTF-8 byte-order mark that some editors put first.
    static std::size_t firstLine(std::string_view content);
    // The line of content that starts at begin.
    static Span spanAt(std::string_view content, std::size_t begin);

private:
    Kind m_kind = Kind::Ignored;
    std::string_view m_name;
    std::string_view m_value;
    std::size_t m_valueOffset = 0;
};
