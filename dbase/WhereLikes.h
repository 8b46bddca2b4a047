#pragma once

#include "dbase/SqlTokenizer.h"

#include <optional>
#include <string>
#include <vector>

namespace dbase {

// The WHERE clause of a SELECT that reads one table, once, when the clause is made of nothing
// but `column LIKE 'literal'` (or NOT LIKE, with or without ESCAPE 'c'), AND, OR, NOT and
// parentheses: the shape of every search the programs send. Such a clause cannot fail row by
// row, so a row it rejects may be skipped before SQLite sees it.
class WhereLikes {
public:
    struct Node {
        enum Kind { Like, And, Or, Not } kind = Like;
        // Like: the column as written (quotes removed, qualifier dropped), the pattern, and the
        // ESCAPE character (LikePattern::NoEscape when there is none).
        std::string column;
        std::string pattern;
        char32_t escape = 0;
        bool negated = false; // NOT LIKE
        // And, Or: two or more operands; Not: one. Indexes into nodes().
        std::vector<std::size_t> operands;
    };

    // The clause of the statement, or nothing when the statement is not of that shape.
    static std::optional<WhereLikes> parse(const std::vector<SqlToken>& tokens);

    const std::vector<Node>& nodes() const { return m_nodes; }
    std::size_t root() const { return m_root; }

private:
    friend class WhereParser;
    std::vector<Node> m_nodes;
    std::size_t m_root = 0;
};

} // namespace dbase
