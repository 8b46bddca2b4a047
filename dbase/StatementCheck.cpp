/*
 * Refuses, before SQLite sees it, a statement that is empty, cut inside a quote, not a query,
 * followed by another one, or that uses a plain value as a search condition. checkStatement()
 * makes the simple tests on the token list, then hands the list to ConditionWalker, whose methods
 * follow the grammar from select() down to operand() and report whether each expression is a
 * condition or a value. Where the walker meets something it cannot follow it throws Unjudged,
 * which checkStatement() swallows, so that SQLite gives the verdict. checkNothingFollows() applies
 * the rule of a single statement to a remaining piece of text.
 */
#include "dbase/StatementCheck.h"

#include "dbase/EngineMessage.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <initializer_list>

namespace dbase {

namespace {

// `rest` must begin at the first token of the second statement, since its excerpt is what the
// message shows.
[[noreturn]] void refuseSecondStatement(std::string_view rest) {
    throw EDatabaseError(std::string("Une seule instruction par requête : « ")
                             .append(excerpt(rest))
                             .append(" » est refusé"));
}

// Thrown where the walk meets what it does not know: SQLite judges such a statement alone.
struct Unjudged {};

// Accepts null, so the result of peek() can be passed at the end of the statement. The words must
// be in capitals, as isWord() requires, and a quoted name never matches.
bool isOneOf(const SqlToken* token, std::initializer_list<const char*> words) {
    return token && std::any_of(words.begin(), words.end(),
                                [&](const char* word) { return token->isWord(word); });
}

// Words after which an expression or a table ends, and that are never an alias.
const std::initializer_list<const char*> ClauseWords = {
    "AND",     "AS",     "CROSS",     "EXCEPT",  "FROM",   "FULL",    "GROUP",   "HAVING",
    "INDEXED", "INNER",  "INTERSECT", "JOIN",    "LEFT",   "LIMIT",   "NATURAL", "NOT",
    "OFFSET",  "ON",     "OR",        "ORDER",   "OUTER",  "RIGHT",   "UNION",   "USING",
    "WHERE",   "WINDOW", "ASC",       "DESC",    "NULLS",  "COLLATE", "ESCAPE",  "THEN",
    "WHEN",    "ELSE",   "END",       "FILTER",  "OVER",   "IS",      "IN",      "LIKE",
    "GLOB",    "MATCH",  "REGEXP",    "BETWEEN", "ISNULL", "NOTNULL", "SELECT",  "VALUES"};

// Words that cannot begin an operand.
const std::initializer_list<const char*> NotOperands = {
    "ALL",       "AND",    "AS",     "BETWEEN", "BY",     "COLLATE", "DISTINCT", "ELSE",
    "END",       "ESCAPE", "EXCEPT", "FROM",    "GLOB",   "GROUP",   "HAVING",   "IN",
    "INTERSECT", "IS",     "ISNULL", "JOIN",    "LIKE",   "LIMIT",   "MATCH",    "NOTNULL",
    "OFFSET",    "ON",     "OR",     "ORDER",   "REGEXP", "SELECT",  "THEN",     "UNION",
    "USING",     "VALUES", "WHEN",   "WHERE",   "WINDOW", "WITH",    "RAISE"};

// Walks a SELECT along SQLite's grammar to find its search conditions (WHERE, HAVING, ON,
// FILTER, the WHEN of a searched CASE, the operands of NOT, AND and OR) and refuses one that
// is a bare column or value (a function call may be a condition): SQLite would take it as a truth
// value, where a cut statement such as "... OR  motcle4" must fail as any other engine fails it.
class ConditionWalker {
public:
    // Keeps pointers into `tokens` and a view of `statement`, so both must outlive the walker.
    // Blanks and comments are left out; whether two tokens touch can still be told from their
    // `begin`.
    ConditionWalker(std::string_view statement, const std::vector<SqlToken>& tokens)
        : m_statement(statement) {
        for (const SqlToken& token : tokens)
            if (token.kind != SqlToken::Space)
                m_tokens.push_back(&token);
    }

    // Tokens left over after the query mean that the walk lost the thread, so it gives no verdict.
    // A condition refused earlier has already thrown by then, and that refusal stands.
    void walk() {
        select();
        while (peek() && peek()->kind == SqlToken::Semicolon)
            ++m_at;
        if (peek())
            throw Unjudged{};
    }

private:
    // Condition is a truth value that WHERE may test; Value is any other result. expression() and
    // the methods under it return one of them for the tokens they have just passed.
    enum class Kind { Condition, Value };

    // Counts the walk's nesting; nesting deeper than SQLite's own parser takes is SQLite's to
    // refuse, and must not exhaust the stack here.
    class Nesting {
    public:
        explicit Nesting(int& depth) : m_depth(depth) {
            // One pair of parentheses in an expression costs three levels, through negation(),
            // unary() and operand(). With one more level for the select(), an operand of the outer
            // WHERE can stand inside 165 pairs; with 166 the count passes 500 and the walk gives
            // up.
            if (++m_depth > MaxNesting)
                throw Unjudged{};
        }
        ~Nesting() { --m_depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        static constexpr int MaxNesting = 500;
        int& m_depth;
    };

    // Gives null past the last token. The tests below rely on it, so none of them needs to check
    // for the end.
    const SqlToken* peek(std::size_t ahead = 0) const {
        return m_at + ahead < m_tokens.size() ? m_tokens[m_at + ahead] : nullptr;
    }
    bool atWord(const char* word) const { return peek() && peek()->isWord(word); }
    bool atSymbol(char symbol) const { return peek() && peek()->isSymbol(symbol); }
    // Moves on only when the word matches; otherwise the position is unchanged and the caller can
    // try something else.
    bool accept(const char* word) {
        if (!atWord(word))
            return false;
        ++m_at;
        return true;
    }
    bool acceptSymbol(char symbol) {
        if (!atSymbol(symbol))
            return false;
        ++m_at;
        return true;
    }
    // A missing word is not reported as an error from here: the walk gives up, and SQLite words
    // the syntax error itself.
    void expect(const char* word) {
        if (!accept(word))
            throw Unjudged{};
    }
    void expectSymbol(char symbol) {
        if (!acceptSymbol(symbol))
            throw Unjudged{};
    }
    // A string counts as a name because a table may be written 'x.dbf' and SQLite takes such an
    // alias too. Leaving out ClauseWords keeps the WHERE of FROM t WHERE from being read as the
    // alias of t.
    bool atName() const {
        const SqlToken* token = peek();
        return token && (token->kind == SqlToken::Identifier || token->kind == SqlToken::String ||
                         (token->kind == SqlToken::Word && !isOneOf(token, ClauseWords)));
    }
    void name() {
        if (!atName())
            throw Unjudged{};
        ++m_at;
    }
    // Skips to the ')' that closes the '(' just passed, and past it.
    void skipParenthesised() {
        // The depth starts at 1 for the '(' already passed, and the step also runs on the turn
        // that brings it to 0, which is what moves past the ')'. In CAST(x AS DECIMAL(10,2)) it
        // goes 1, 2, 1, 0.
        for (int depth = 1; depth > 0; ++m_at) {
            if (!peek())
                throw Unjudged{};
            depth += atSymbol('(') ? 1 : atSymbol(')') ? -1 : 0;
        }
    }

    // The operator of adjacent symbol tokens at the current token, longest first, or "".
    std::string_view symbolOperator() const {
        // The order matters: "->>" must be tried before "->", and that before "-", or the shorter
        // one would be found and the rest taken for another operator.
        static const char* const operators[] = {
            "->>", "->", "||", "<<", ">>", "<=", ">=", "<>", "==", "!=", "=",
            "<",   ">",  "+",  "-",  "*",  "/",  "%",  "&",  "|",  "~"};
        const SqlToken* first = peek();
        if (!first || first->kind != SqlToken::Symbol)
            return {};
        for (const std::string_view candidate : operators) {
            std::size_t i = 0;
            for (; i < candidate.size(); ++i) {
                const SqlToken* token = peek(i);
                // The characters of an operator must touch in the text: ">=" is one operator,
                // while "> =" gives ">" alone.
                if (!token || !token->isSymbol(candidate[i]) || token->begin != first->begin + i)
                    break;
            }
            if (i == candidate.size())
                return candidate;
        }
        return {};
    }
    // Compares the whole operator found, so a caller that lists "-" but not "->" does not take the
    // first half of an arrow.
    bool acceptOperator(std::initializer_list<std::string_view> operators) {
        const std::string_view found = symbolOperator();
        if (found.empty() ||
            std::find(operators.begin(), operators.end(), found) == operators.end())
            return false;
        // Each character of an operator is a token of its own, so its length is also the number of
        // tokens to pass.
        m_at += found.size();
        return true;
    }

    // Refuses the operand from token `begin` to the current one when it is not a condition.
    void requireCondition(Kind kind, std::size_t begin) const {
        if (kind == Kind::Condition)
            return;
        // At least one token must have been passed since `begin`. expression() ensures it, since
        // it throws when it finds no operand. The message quotes the statement itself, blanks
        // between the tokens included.
        const SqlToken& first = *m_tokens[begin];
        const SqlToken& last = *m_tokens[m_at - 1];
        throw EDatabaseError(syntaxErrorNear(
            m_statement.substr(first.begin, last.begin + last.length - first.begin)));
    }
    // Used for WHERE, HAVING, ON and FILTER, where even a single operand must be a condition.
    void condition() {
        const std::size_t begin = m_at;
        requireCondition(expression(), begin);
    }

    Kind expression() { return disjunction(); }

    // The calls go from the loosest binding to the tightest: OR, AND, NOT, tests, value operators,
    // signs, operands. Each method leaves m_at on the first token it does not take.
    Kind disjunction() { return joined("OR", &ConditionWalker::conjunction); }
    Kind conjunction() { return joined("AND", &ConditionWalker::negation); }

    // Operands joined by `word` (OR, AND): each one must be a condition once there are two.
    Kind joined(const char* word, Kind (ConditionWalker::*operand)()) {
        std::size_t begin = m_at;
        Kind kind = (this->*operand)();
        while (atWord(word)) {
            // This must precede the step over `word`, because the refused text runs up to the
            // token before m_at and would otherwise include the OR. In a = 1 OR motcle4 the first
            // operand passes and the second is refused as motcle4. A lone operand keeps its kind,
            // so SELECT a is not refused.
            requireCondition(kind, begin);
            ++m_at;
            begin = m_at;
            requireCondition((this->*operand)(), begin);
            kind = Kind::Condition;
        }
        return kind;
    }

    Kind negation() {
        const Nesting nesting(m_depth);
        if (!accept("NOT"))
            return predicate();
        const std::size_t begin = m_at;
        // The operand is read by negation() itself, so NOT NOT a = 1 works, and NOT covers the
        // whole test a = 1 because predicate() binds tighter.
        requireCondition(negation(), begin);
        return Kind::Condition;
    }

    // A value, or a comparison, LIKE, IN, BETWEEN or IS test of values.
    Kind predicate() {
        Kind kind = value();
        while (true) {
            // The kinds of the two sides are ignored: any values may be compared, and the result
            // is a condition. The loop lets tests follow one another, as in a = b IS NULL.
            if (acceptOperator({"=", "==", "!=", "<>", "<", "<=", ">", ">="})) {
                value();
            } else if (accept("IS")) {
                // IS NULL needs no case of its own, since value() takes NULL as a bare word.
                accept("NOT");
                if (accept("DISTINCT"))
                    expect("FROM");
                value();
            } else if (isOneOf(peek(), {"ISNULL", "NOTNULL"}) ||
                       (atWord("NOT") && peek(1) && peek(1)->isWord("NULL"))) {
                m_at += atWord("NOT") ? 2 : 1;
            } else if (atWord("NOT") &&
                       isOneOf(peek(1), {"LIKE", "GLOB", "MATCH", "REGEXP", "BETWEEN", "IN"})) {
                // Only the NOT is passed here. The next turn reads the LIKE, IN or BETWEEN after
                // it, so each test is handled in one place.
                ++m_at;
                continue;
            } else if (accept("LIKE") || accept("GLOB") || accept("MATCH") || accept("REGEXP")) {
                value();
                if (accept("ESCAPE"))
                    value();
            } else if (accept("BETWEEN")) {
                // The bounds are read with value(), which stops at AND. With expression() the AND
                // of BETWEEN 1 AND 5 would be taken as joining two conditions, and the bound 1
                // would be refused.
                value();
                expect("AND");
                value();
            } else if (accept("IN")) {
                inList();
            } else {
                // No further test follows. If there was none at all, the kind is that of the
                // operand itself, so a bare column comes back as a Value.
                return kind;
            }
            kind = Kind::Condition;
        }
    }

    // A name, maybe qualified, with its arguments if any: a table-valued function or a table.
    void nameWithArguments() {
        name();
        if (acceptSymbol('.'))
            name();
        if (acceptSymbol('(')) {
            if (!atSymbol(')'))
                expressionList();
            expectSymbol(')');
        }
    }

    void inList() {
        if (acceptSymbol('(')) {
            // The list may be a subquery, some expressions or nothing at all: SQLite accepts IN
            // (). Without a parenthesis, what follows IN is a table or a table-valued function.
            if (isOneOf(peek(), {"SELECT", "WITH", "VALUES"}))
                select();
            else if (!atSymbol(')'))
                expressionList();
            expectSymbol(')');
            return;
        }
        nameWithArguments();
    }

    // Operands joined by the operators that give values.
    Kind value() {
        // These operators are not ranked among themselves: a + b * c is read from left to right,
        // because only the kind of the result matters here. As soon as one is applied the result
        // is a Value, even over a condition: (a = 1) + 1.
        Kind kind = unary();
        while (true) {
            if (acceptOperator({"->>", "->", "||", "<<", ">>", "+", "-", "*", "/", "%", "&", "|"}))
                unary();
            else if (accept("COLLATE"))
                name();
            else
                return kind;
            kind = Kind::Value;
        }
    }

    Kind unary() {
        const Nesting nesting(m_depth);
        if (!acceptOperator({"-", "+", "~"}))
            return operand();
        // Calls itself to take several signs, as in - + x. A signed operand is a Value whatever
        // its own kind was.
        unary();
        return Kind::Value;
    }

    Kind operand() {
        const Nesting nesting(m_depth);
        const SqlToken* token = peek();
        // A statement that stops after an operator or after OR ends up here, and SQLite is left to
        // report that it is incomplete.
        if (!token)
            throw Unjudged{};
        switch (token->kind) {
        case SqlToken::Number:
        case SqlToken::Parameter:
            ++m_at;
            return Kind::Value;
        case SqlToken::String:
        case SqlToken::Identifier:
            qualifiedName();
            return Kind::Value;
        case SqlToken::Word:
            return wordOperand();
        case SqlToken::Symbol:
            if (acceptSymbol('('))
                return parenthesised();
            throw Unjudged{};
        default:
            throw Unjudged{};
        }
    }

    Kind wordOperand() {
        if (atWord("CASE"))
            return caseExpression();
        // negation() takes a NOT that begins an operand of AND or OR. This one is met after an
        // operator, as in a = NOT b = 1.
        if (accept("NOT")) {
            const std::size_t begin = m_at;
            requireCondition(negation(), begin);
            return Kind::Condition;
        }
        if (accept("EXISTS")) {
            expectSymbol('(');
            select();
            expectSymbol(')');
            return Kind::Condition;
        }
        if (accept("CAST")) {
            expectSymbol('(');
            // Only the expression before AS is walked. The type after it may have several words
            // and its own parentheses, so it is skipped to the ')' of the CAST.
            expression();
            expect("AS");
            skipParenthesised();
            return Kind::Value;
        }
        // Such a word means that an operand is missing, as in a = AND b. Without this test the
        // word would be taken for a column name.
        if (isOneOf(peek(), NotOperands))
            throw Unjudged{};
        // A blob literal: x'41'.
        const SqlToken* next = peek(1);
        // The x and the string must touch: x'41' is one value, whereas x 'a' is a name followed by
        // a string.
        if ((atWord("X")) && next && next->kind == SqlToken::String &&
            next->begin == peek()->begin + 1) {
            m_at += 2;
            return Kind::Value;
        }
        // A function may give a truth value (like(), or a test answered by the table's index).
        if (next && next->isSymbol('(')) {
            m_at += 2;
            functionCall();
            return Kind::Condition;
        }
        // Whatever word is left is read as a column, NULL included, and counts as a Value.
        qualifiedName();
        return Kind::Value;
    }

    void qualifiedName() {
        // The caller has already checked the first token. The loop takes schema.table.column two
        // tokens at a time, and leaves a '.' with no name after it for others to reject.
        ++m_at;
        while (atSymbol('.') && peek(1) &&
               (peek(1)->kind == SqlToken::Word || peek(1)->kind == SqlToken::Identifier ||
                peek(1)->kind == SqlToken::String))
            m_at += 2;
    }

    // After '(': a subquery, a parenthesised expression (a condition when its content is one),
    // or a row value.
    Kind parenthesised() {
        // A subquery gives a Value, so WHERE (SELECT ...) is refused while WHERE EXISTS (SELECT
        // ...) passes.
        if (isOneOf(peek(), {"SELECT", "WITH", "VALUES"})) {
            select();
            expectSymbol(')');
            return Kind::Value;
        }
        const Kind kind = expression();
        if (acceptSymbol(')'))
            return kind;
        // A comma after the first expression makes a row value, as in (a, b) = (1, 2). Anything
        // else than ',' or ')' ends the walk.
        expectSymbol(',');
        expressionList();
        expectSymbol(')');
        return Kind::Value;
    }

    // A CASE is a condition when each of its results is one.
    Kind caseExpression() {
        expect("CASE");
        // In CASE WHEN a = 1 THEN ... each WHEN is a condition to check. In CASE a WHEN 1 THEN ...
        // it is a value compared with a, so a plain 1 is right there.
        const bool searched = atWord("WHEN");
        if (!searched)
            expression();
        bool conditions = true;
        while (accept("WHEN")) {
            const std::size_t begin = m_at;
            const Kind when = expression();
            if (searched)
                requireCondition(when, begin);
            expect("THEN");
            // expression() must stand on the left of &&. On the right it would be skipped once
            // `conditions` is false, and the tokens of the result would not be passed.
            conditions = expression() == Kind::Condition && conditions;
        }
        if (accept("ELSE"))
            conditions = expression() == Kind::Condition && conditions;
        expect("END");
        return conditions ? Kind::Condition : Kind::Value;
    }

    // After "name(": the arguments, then FILTER and OVER.
    void functionCall() {
        // Two forms have no argument list to walk: count(*) and an empty pair of parentheses.
        if (!acceptOperator({"*"}) && !atSymbol(')')) {
            if (!accept("DISTINCT"))
                accept("ALL");
            expressionList();
            if (accept("ORDER")) {
                expect("BY");
                orderTerms();
            }
        }
        expectSymbol(')');
        // SQLite's grammar puts FILTER before OVER, so they are looked for in that order. The
        // FILTER holds a condition, checked as a WHERE is.
        if (accept("FILTER")) {
            expectSymbol('(');
            expect("WHERE");
            condition();
            expectSymbol(')');
        }
        if (accept("OVER")) {
            if (atSymbol('('))
                windowDefinition();
            else
                name();
        }
    }

    void windowDefinition() {
        expectSymbol('(');
        // The definition may begin with the name of another window. The four words listed are not
        // in ClauseWords, so atName() alone would take PARTITION or ROWS for that name.
        if (atName() && !isOneOf(peek(), {"PARTITION", "RANGE", "ROWS", "GROUPS"}))
            name();
        if (accept("PARTITION")) {
            expect("BY");
            expressionList();
        }
        if (accept("ORDER")) {
            expect("BY");
            orderTerms();
        }
        // The frame holds bounds, not conditions.
        skipParenthesised();
    }

    // Reads at least one expression, so a caller that allows an empty list must look for ')'
    // first. The kinds are dropped: plain values are right in these places.
    void expressionList() {
        do
            expression();
        while (acceptSymbol(','));
    }

    void orderTerms() {
        do {
            expression();
            if (!accept("ASC"))
                accept("DESC");
            // NULLS must be followed by FIRST or LAST; LAST is demanded only when FIRST was not
            // there.
            if (accept("NULLS") && !accept("FIRST"))
                expect("LAST");
        } while (acceptSymbol(','));
    }

    // The alias is optional, and nothing is passed when there is none. A bare word counts only if
    // atName() accepts it, so FROM, ON or ORDER ends the item instead of naming it.
    void alias() {
        if (accept("AS"))
            name();
        else if (atName())
            ++m_at;
    }

    // Walks a whole query, with its WITH, its set operators, ORDER BY and LIMIT. It stops before a
    // closing parenthesis, which the caller must take.
    void select() {
        const Nesting nesting(m_depth);
        if (accept("WITH")) {
            accept("RECURSIVE");
            do
                commonTable();
            while (acceptSymbol(','));
        }
        selectCore();
        while (isOneOf(peek(), {"UNION", "INTERSECT", "EXCEPT"})) {
            if (accept("UNION"))
                accept("ALL");
            else
                ++m_at;
            selectCore();
        }
        if (accept("ORDER")) {
            expect("BY");
            orderTerms();
        }
        if (accept("LIMIT")) {
            expression();
            // Both forms are read alike, LIMIT 10 OFFSET 20 and LIMIT 20, 10, since the order of
            // the two numbers does not matter for finding conditions.
            if (accept("OFFSET") || acceptSymbol(','))
                expression();
        }
    }

    void commonTable() {
        name();
        // The column list holds only names, so it is skipped; the query after AS is walked like
        // any other, and its conditions are checked too.
        if (acceptSymbol('('))
            skipParenthesised();
        expect("AS");
        accept("NOT");
        accept("MATERIALIZED");
        expectSymbol('(');
        select();
        expectSymbol(')');
    }

    void selectCore() {
        if (accept("VALUES")) {
            do {
                expectSymbol('(');
                expressionList();
                expectSymbol(')');
            } while (acceptSymbol(','));
            return;
        }
        // The clauses are looked for in the one order that SQL allows. One that is out of place
        // stays unread, and the walk gives up on it further up.
        expect("SELECT");
        if (!accept("DISTINCT"))
            accept("ALL");
        do
            resultColumn();
        while (acceptSymbol(','));
        if (accept("FROM"))
            tables();
        if (accept("WHERE"))
            condition();
        if (accept("GROUP")) {
            expect("BY");
            expressionList();
        }
        if (accept("HAVING"))
            condition();
        if (accept("WINDOW")) {
            do {
                name();
                expect("AS");
                windowDefinition();
            } while (acceptSymbol(','));
        }
    }

    void resultColumn() {
        if (acceptOperator({"*"}))
            return;
        // Looks three tokens ahead before passing any, because t.* and t.field begin alike and the
        // second must go to expression().
        if (atName() && peek(1) && peek(1)->isSymbol('.') && peek(2) && peek(2)->isSymbol('*')) {
            m_at += 3;
            return;
        }
        expression();
        alias();
    }

    void tables() {
        table();
        while (true) {
            if (acceptSymbol(',')) {
                table();
                continue;
            }
            if (!isOneOf(peek(),
                         {"NATURAL", "LEFT", "RIGHT", "FULL", "OUTER", "INNER", "CROSS", "JOIN"}))
                return;
            // The words before JOIN, as in NATURAL LEFT OUTER JOIN, are passed in any order and
            // number. Whether they go together is for SQLite to judge.
            while (!accept("JOIN")) {
                if (!isOneOf(peek(),
                             {"NATURAL", "LEFT", "RIGHT", "FULL", "OUTER", "INNER", "CROSS"}))
                    throw Unjudged{};
                ++m_at;
            }
            table();
            // ON is optional, but its condition is checked when present: a bare column there is
            // refused as in WHERE. USING holds only column names and is skipped.
            if (accept("ON"))
                condition();
            else if (accept("USING")) {
                expectSymbol('(');
                skipParenthesised();
            }
        }
    }

    void table() {
        const Nesting nesting(m_depth);
        if (acceptSymbol('(')) {
            // A parenthesis after FROM holds either a subquery or a group of joined tables. The
            // second goes back to tables(), so the ON conditions inside it are checked as well.
            if (isOneOf(peek(), {"SELECT", "WITH", "VALUES"}))
                select();
            else
                tables();
            expectSymbol(')');
            alias();
            return;
        }
        nameWithArguments();
        alias();
        // Comes after the alias. INDEXED and NOT are both in ClauseWords, so alias() has left them
        // in place.
        if (accept("INDEXED")) {
            expect("BY");
            name();
        } else if (atWord("NOT") && peek(1) && peek(1)->isWord("INDEXED")) {
            m_at += 2;
        }
    }

    std::string_view m_statement;
    std::vector<const SqlToken*> m_tokens;
    // Index in m_tokens of the next token to read. It only moves forward: choices are made by
    // looking ahead, never by going back.
    std::size_t m_at = 0;
    int m_depth = 0;
};

} // namespace

// `tokens` must come from tokenizeSql() on this same `statement`, since the messages cut their
// text out of it by the tokens' offsets.
void checkStatement(std::string_view statement, const std::vector<SqlToken>& tokens) {
    // SQLite reads a statement only up to its first zero byte, so whatever followed one would be
    // dropped without a word.
    if (statement.find('\0') != std::string_view::npos)
        throw EDatabaseError("Caractère nul dans la requête");
    const SqlToken* first = nullptr;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const SqlToken& token = tokens[i];
        if (token.kind == SqlToken::Unterminated)
            throw EDatabaseError(syntaxErrorNear(statement.substr(token.begin)));
        if (token.kind == SqlToken::Space)
            continue;
        if (!first) {
            // Any token that is not a blank counts as the first one, so a text that begins with
            // ';' is refused here and not called empty.
            first = &token;
            // Refused before any table is read; the authorizer refuses the rest.
            if (!token.isWord("SELECT") && !token.isWord("WITH") && !token.isWord("VALUES"))
                throw EDatabaseError("Instruction refusée : « " +
                                     excerpt(statement.substr(token.begin, token.length)) +
                                     " » (le catalogue se lit seulement, par des requêtes SELECT)");
        }
        if (token.kind == SqlToken::Semicolon) {
            // Blanks, comments and further semicolons may follow the end of the statement.
            // Anything else, an unclosed quote included, counts as a second statement.
            for (std::size_t j = i + 1; j < tokens.size(); ++j)
                if (tokens[j].kind != SqlToken::Space && tokens[j].kind != SqlToken::Semicolon)
                    refuseSecondStatement(statement.substr(tokens[j].begin));
            break;
        }
    }
    // Reached when the text is empty or holds only blanks and comments.
    if (!first)
        throw EDatabaseError("Requête vide");
    try {
        // Run last, once the unclosed quotes and second statements are out of the way. Only
        // Unjudged is caught: the EDatabaseError for a value used as a condition goes through to
        // the caller.
        ConditionWalker(statement, tokens).walk();
    } catch (const Unjudged&) {
    }
}

// Takes the same view of what may follow as checkStatement(), but splits the text itself, so the
// offsets are those of `rest`.
void checkNothingFollows(std::string_view rest) {
    for (const SqlToken& token : tokenizeSql(rest))
        if (token.kind != SqlToken::Space && token.kind != SqlToken::Semicolon)
            refuseSecondStatement(rest.substr(token.begin));
}

} // namespace dbase
