#include "dbase/StatementCheck.h"

#include "dbase/EngineMessage.h"
#include "platform/core/Exceptions.h"

namespace dbase {

namespace {

[[noreturn]] void refuseSecondStatement(std::string_view rest) {
    throw EDatabaseError(std::string("Une seule instruction par requête : « ")
                             .append(excerpt(rest))
                             .append(" » est refusé"));
}

} // namespace

void checkStatement(std::string_view statement, const std::vector<SqlToken>& tokens) {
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
            first = &token;
            // Refused before any table is read; the authorizer refuses the rest.
            if (!token.isWord("SELECT") && !token.isWord("WITH") && !token.isWord("VALUES"))
                throw EDatabaseError("Instruction refusée : « " +
                                     excerpt(statement.substr(token.begin, token.length)) +
                                     " » (le catalogue se lit seulement, par des requêtes SELECT)");
        }
        if (token.kind == SqlToken::Semicolon) {
            for (std::size_t j = i + 1; j < tokens.size(); ++j)
                if (tokens[j].kind != SqlToken::Space && tokens[j].kind != SqlToken::Semicolon)
                    refuseSecondStatement(statement.substr(tokens[j].begin));
            break;
        }
    }
    if (!first)
        throw EDatabaseError("Requête vide");
}

void checkNothingFollows(std::string_view rest) {
    for (const SqlToken& token : tokenizeSql(rest))
        if (token.kind != SqlToken::Space && token.kind != SqlToken::Semicolon)
            refuseSecondStatement(rest.substr(token.begin));
}

} // namespace dbase
