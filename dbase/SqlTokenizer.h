#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dbase {

// A token of an SQL statement, as SQLite splits it.
struct SqlToken {
    enum Kind {
        Space,      // blanks and comments
        Word,       // a keyword or a bare identifier
        Identifier, // "quoted", [bracketed] or `backquoted`
        String,     // 'a literal'
        Number,
        Parameter, // ?, ?1, :name, @name, $name
        Semicolon,
        Symbol,       // any other operator or punctuation
        Unterminated, // a literal, identifier or comment that runs to the end of the statement
    };
    Kind kind = Space;
    std::size_t begin = 0;
    std::size_t length = 0;
    std::string value; // Identifier and String: the text between the quotes, quotes undoubled

    bool isWord(std::string_view upperCase) const;
    bool isSymbol(char symbol) const;
};

// Splits `statement` into tokens, spaces included, so that their texts put end to end give it
// back.
std::vector<SqlToken> tokenizeSql(std::string_view statement);

// A table that a statement reads: a name after FROM or JOIN (or after a comma in a FROM list),
// in apostrophes, in double quotes or bare, that no WITH clause of the statement defines.
struct TableReference {
    std::size_t token = 0; // index in the token list
    std::string name;      // as written, quotes removed
    bool hasAlias = false; // followed by AS name or a bare alias
};

std::vector<TableReference> findTableReferences(const std::vector<SqlToken>& tokens);

// `name` as a double-quoted SQL identifier.
std::string quoteIdentifier(std::string_view name);

} // namespace dbase
