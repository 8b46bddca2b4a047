#include "dbase/SqliteErrors.h"

#include "dbase/EngineMessage.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace dbase {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The text between the first pair of double quotes of an SQLite message.
std::string quotedPart(std::string_view message) {
    const std::size_t open = message.find('"');
    const std::size_t close = message.rfind('"');
    if (open == std::string_view::npos || close <= open)
        return std::string(message);
    return std::string(message.substr(open + 1, close - open - 1));
}

// The internal names of the tables become the names the statement gave them, longest first so
// that zyq_dbf_12 is not taken for zyq_dbf_1.
std::string withTableNames(std::string message,
                           const std::map<std::string, std::string>& tableNames) {
    std::vector<std::pair<std::string, std::string>> byLength(tableNames.begin(), tableNames.end());
    std::sort(byLength.begin(), byLength.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [internalName, name] : byLength) {
        std::size_t at;
        while ((at = message.find(internalName)) != std::string::npos)
            message.replace(at, internalName.size(), name);
    }
    return message;
}

} // namespace

std::string translateSqliteError(const std::string& raw,
                                 const std::map<std::string, std::string>& tableNames,
                                 const std::string& refused) {
    const std::string message = withTableNames(raw, tableNames);
    const auto after = [&](std::string_view prefix) { return message.substr(prefix.size()); };
    if (startsWith(message, "no such table: "))
        return "Table introuvable : '" + after("no such table: ") + "'";
    if (startsWith(message, "near \"") && message.find("syntax error") != std::string::npos)
        return syntaxErrorNear(quotedPart(message));
    if (startsWith(message, "unrecognized token: "))
        return syntaxErrorNear(quotedPart(message));
    if (message == "incomplete input")
        return "Erreur de syntaxe dans la requête : elle est incomplète";
    if (startsWith(message, "no such column: "))
        return "Champ introuvable : " + after("no such column: ");
    if (startsWith(message, "ambiguous column name: "))
        return "Nom de champ ambigu : " + after("ambiguous column name: ");
    if (startsWith(message, "no such function: "))
        return "Fonction inconnue : « " + after("no such function: ") + " »";
    if (startsWith(message, "wrong number of arguments to function "))
        return "Nombre d'arguments incorrect pour la fonction « " +
               after("wrong number of arguments to function ") + " »";
    if (message == "not authorized" || startsWith(message, "access to ") ||
        startsWith(message, "not authorized to use function: "))
        return refused.empty() ? "Instruction refusée : le catalogue se lit seulement" : refused;
    if (message == "string or blob too big")
        return "Valeur trop longue dans la requête";
    if (message == "ESCAPE expression must be a single character")
        return "Le caractère d'échappement de LIKE doit être un seul caractère";
    if (message == "LIKE or GLOB pattern too complex")
        return "Motif LIKE ou GLOB trop long";
    if (message == "out of memory")
        return "Mémoire insuffisante pour la requête";
    return "Erreur dans la requête : " + message;
}

} // namespace dbase
