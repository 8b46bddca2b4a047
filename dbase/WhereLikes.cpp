/*
 * Turns the WHERE clause of a single-table SELECT into a flat list of LIKE, AND, OR and NOT nodes,
 * or into nothing when any token falls outside that small grammar. The parser first steps over the
 * statement up to WHERE, then descends through OR, AND, NOT and parentheses to the LIKE leaves,
 * moving one shared cursor forward and never back. Nodes refer to their operands by index, and an
 * operand is stored before the node that joins it, so the root is the last node added. A failure
 * at any depth abandons the whole parse.
 */
#include "dbase/WhereLikes.h"

#include "dbase/CodePage.h"
#include "dbase/LikeFunction.h"
#include "dbase/LikePattern.h"

#include <algorithm>

namespace dbase {

namespace {

// Deeper nesting is left to SQLite, which refuses it.
constexpr int MaxDepth = 100;

// The one character of an ESCAPE literal, or nothing: SQLite would fail on the first row.
std::optional<char32_t> escapeCharacter(const std::string& literal) {
    // nextUtf8 moves this pointer past what it reads, so the test against end tells whether a
    // second character follows. The two bytes of é pass as one character, while 'ab' leaves the
    // pointer on b and is refused.
    const char* at = literal.data();
    const char* end = at + literal.size();
    if (literal.empty())
        return std::nullopt;
    const char32_t character = nextUtf8(at, end);
    if (at != end)
        return std::nullopt;
    return character;
}

} // namespace

// A recursive descent over the significant tokens of the clause, with SQLite's precedence:
// OR below AND below NOT below LIKE. Any token outside that grammar gives up.
class WhereParser {
public:
    // The full token list is kept beside the filtered one because findTableReferences works on it
    // and returns positions in it, spaces included.
    explicit WhereParser(const std::vector<SqlToken>& tokens) : m_all(tokens) {
        for (const SqlToken& token : tokens)
            if (token.kind != SqlToken::Space)
                m_tokens.push_back(&token);
    }

    std::optional<WhereLikes> parse() {
        if (!startOfClause())
            return std::nullopt;
        const std::optional<std::size_t> root = anyOf(0);
        if (!root || !atEndOfClause())
            return std::nullopt;
        m_result.m_root = *root;
        // The move is written out because a member is not moved implicitly on return. It empties
        // m_result, so a parser serves for one parse.
        return std::move(m_result);
    }

private:
    // Reading past the last token gives nullptr instead of failing, which lets the tests below
    // look ahead freely at the end of the statement.
    const SqlToken* at(std::size_t i) const { return i < m_tokens.size() ? m_tokens[i] : nullptr; }
    bool nextIsWord(std::string_view word) const { return at(m_next) && at(m_next)->isWord(word); }
    bool nextIsSymbol(char symbol) const { return at(m_next) && at(m_next)->isSymbol(symbol); }
    bool nextIs(SqlToken::Kind kind) const { return at(m_next) && at(m_next)->kind == kind; }

    // Moves to the token after the WHERE of `SELECT ... FROM table [[AS] alias] WHERE`, the
    // statement's only SELECT over its only table reference.
    bool startOfClause() {
        if (!at(0) || !at(0)->isWord("SELECT"))
            return false;
        // A second SELECT anywhere, in a subquery or a compound statement, means the clause no
        // longer decides alone which rows matter.
        const auto selects = std::count_if(m_tokens.begin(), m_tokens.end(),
                                           [](const SqlToken* t) { return t->isWord("SELECT"); });
        const std::vector<TableReference> references = findTableReferences(m_all);
        if (selects != 1 || references.size() != 1)
            return false;
        const SqlToken* table = &m_all[references.front().token];
        // Both lists lead to the same token objects, so the table is found by address. In SELECT *
        // FROM doc AS d WHERE, doc is at 3; the cursor goes to 4, skips AS and d to reach WHERE at
        // 6, and ends at 7.
        const auto found = std::find(m_tokens.begin(), m_tokens.end(), table);
        m_next = std::size_t(found - m_tokens.begin());
        if (m_next == 0 || !at(m_next - 1)->isWord("FROM"))
            return false;
        ++m_next;
        if (references.front().hasAlias)
            m_next += nextIsWord("AS") ? 2 : 1;
        if (!nextIsWord("WHERE"))
            return false;
        ++m_next;
        return true;
    }

    // Without this test a clause such as a LIKE 'x' || 'y' would be accepted after its first
    // literal. What follows GROUP, ORDER and the like is not examined, since the filter concerns
    // the rows before those steps.
    bool atEndOfClause() const {
        if (!at(m_next))
            return true;
        if (nextIs(SqlToken::Semicolon))
            return !at(m_next + 1);
        for (const char* word : {"GROUP", "ORDER", "LIMIT", "HAVING", "WINDOW"})
            if (nextIsWord(word))
                return true;
        return false;
    }

    std::size_t add(WhereLikes::Node node) {
        m_result.m_nodes.push_back(std::move(node));
        return m_result.m_nodes.size() - 1;
    }

    std::optional<std::size_t> anyOf(int depth) { return joined(depth, WhereLikes::Node::Or); }
    std::optional<std::size_t> allOf(int depth) { return joined(depth, WhereLikes::Node::And); }

    // Operands joined by OR (each an AND of operands) or by AND (each a negation or less).
    std::optional<std::size_t> joined(int depth, WhereLikes::Node::Kind kind) {
        const bool isOr = kind == WhereLikes::Node::Or;
        WhereLikes::Node node;
        node.kind = kind;
        while (true) {
            const std::optional<std::size_t> operand = isOr ? allOf(depth) : negation(depth);
            if (!operand)
                return std::nullopt;
            node.operands.push_back(*operand);
            if (!nextIsWord(isOr ? "OR" : "AND"))
                break;
            ++m_next;
        }
        // A lone operand is passed up without a wrapper, so And and Or nodes have at least two
        // operands. For a LIKE 'x' OR b LIKE 'y' AND c LIKE 'z', the leaves are 0, 1 and 2, the
        // And over 1 and 2 is 3, and the Or over 0 and 3 is 4, the root.
        if (node.operands.size() == 1)
            return node.operands.front();
        return add(std::move(node));
    }

    std::optional<std::size_t> negation(int depth) {
        // NOT and parentheses both raise the depth, so this one test bounds the recursion for
        // either kind of nesting.
        if (depth > MaxDepth)
            return std::nullopt;
        if (!nextIsWord("NOT"))
            return primary(depth);
        ++m_next;
        const std::optional<std::size_t> operand = negation(depth + 1);
        if (!operand)
            return std::nullopt;
        WhereLikes::Node node;
        node.kind = WhereLikes::Node::Not;
        node.operands.push_back(*operand);
        return add(std::move(node));
    }

    std::optional<std::size_t> primary(int depth) {
        if (!nextIsSymbol('('))
            return like();
        ++m_next;
        const std::optional<std::size_t> inner = anyOf(depth + 1);
        if (!inner || !nextIsSymbol(')'))
            return std::nullopt;
        ++m_next;
        return inner;
    }

    bool nextIsName() const { return nextIs(SqlToken::Word) || nextIs(SqlToken::Identifier); }

    // [qualifier.]column [NOT] LIKE 'pattern' [ESCAPE 'c']
    std::optional<std::size_t> like() {
        WhereLikes::Node node;
        if (!nextIsName())
            return std::nullopt;
        node.column = at(m_next++)->value;
        if (nextIsSymbol('.')) {
            ++m_next;
            if (!nextIsName())
                return std::nullopt;
            // The qualifier is overwritten: d.sujet leaves sujet. A three-part name meets a second
            // dot where LIKE is expected and is refused.
            node.column = at(m_next++)->value;
        }
        // This NOT belongs to the leaf; a NOT written before the column becomes a separate Not
        // node in negation().
        node.negated = nextIsWord("NOT");
        if (node.negated)
            ++m_next;
        if (!nextIsWord("LIKE"))
            return std::nullopt;
        ++m_next;
        if (!nextIs(SqlToken::String) ||
            at(m_next)->value.size() > std::size_t(MaxLikePatternLength))
            return std::nullopt;
        node.pattern = at(m_next++)->value;
        // The node starts with escape 0, so the absence of ESCAPE has to be recorded explicitly.
        node.escape = LikePattern::NoEscape;
        if (nextIsWord("ESCAPE")) {
            ++m_next;
            const std::optional<char32_t> escape =
                nextIs(SqlToken::String) ? escapeCharacter(at(m_next)->value) : std::nullopt;
            if (!escape)
                return std::nullopt;
            node.escape = *escape;
            ++m_next;
        }
        return add(std::move(node));
    }

    const std::vector<SqlToken>& m_all;
    // These point into m_all, whose vector must stay alive and unchanged while the parser runs.
    std::vector<const SqlToken*> m_tokens; // without the spaces
    std::size_t m_next = 0;
    WhereLikes m_result;
};

std::optional<WhereLikes> WhereLikes::parse(const std::vector<SqlToken>& tokens) {
    return WhereParser(tokens).parse();
}

} // namespace dbase
