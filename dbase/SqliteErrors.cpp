/*
 * Turns an English SQLite message into a French one that names the same table, field or token.
 * translateSqliteError() first puts back the table names that the statement used, then looks for a
 * refusal by the authorizer, then tries the patterns of rules() in order, and at last falls back
 * on a general sentence with the first quoted token. matches() does the comparison and hands the
 * variable parts of the message to the French side of the rule as captures, numbered in the order
 * of the holes. Apart from the rule table, which is built once, no state is kept between calls.
 */
#include "dbase/SqliteErrors.h"

#include "dbase/EngineMessage.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace dbase {

namespace {

// The internal names of the tables become the names the statement gave them, longest first so
// that zyq_dbf_12 is not taken for zyq_dbf_1.
std::string withTableNames(std::string message,
                           const std::map<std::string, std::string>& tableNames) {
    // The map is ordered by name, so its entries are copied to be sorted by length. Names of equal
    // length need no order between them: map keys differ, and two different strings of the same
    // length cannot contain each other.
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

using Captures = std::vector<std::string>;

// Matches `message` against `pattern`, where each "{}" stands for any text, and fills `captures`
// with those texts. Linear, whatever the length of the names the message holds.
bool matches(std::string_view message, std::string_view pattern, Captures& captures) {
    // The caller passes the same vector for pattern after pattern, and a failed match can leave
    // some texts in it. Clearing it here keeps them out of the next attempt; the captures mean
    // something only when the result is true.
    captures.clear();
    // A pattern without a hole gives npos here, so `head` is the whole pattern, the loop is
    // skipped, and the last line asks that nothing follow it in the message.
    std::size_t hole = pattern.find("{}");
    const std::string_view head = pattern.substr(0, hole);
    if (!message.starts_with(head))
        return false;
    std::size_t at = head.size();
    while (hole != std::string_view::npos) {
        // Each turn takes one hole and the literal after it, up to the next hole or the end of the
        // pattern. For near "FORM": syntax error the head is 6 characters long and the closing
        // literal 15; the message has 25, so `end` is 10 and the capture is the 4 characters from
        // 6, FORM.
        const std::size_t next = pattern.find("{}", hole + 2);
        const std::string_view literal = pattern.substr(
            hole + 2, next == std::string_view::npos ? std::string_view::npos : next - hole - 2);
        // The last text runs to where the pattern's end begins; the others to their next literal.
        const std::size_t end =
            next == std::string_view::npos
                ? (message.ends_with(literal) && message.size() >= at + literal.size()
                       ? message.size() - literal.size()
                       : std::string_view::npos)
                : message.find(literal, at);
        // Two holes side by side have no literal to part their texts, so such a pattern never
        // matches. For the last hole an empty literal is fine: "no such table: {}" simply takes
        // the rest of the message.
        if (end == std::string_view::npos || (literal.empty() && next != std::string_view::npos))
            return false;
        // A hole before the last takes the shortest text, up to the first place where its literal
        // is found. The last one is measured from the end of the message, so a name that itself
        // contains the closing literal is still captured whole.
        captures.emplace_back(message.substr(at, end - at));
        // Moving past the literal keeps the next capture from overlapping it; the size test above
        // does the same for the closing literal, which may not begin before `at`.
        at = end + literal.size();
        hole = next;
    }
    return at == message.size();
}

// Reads the leading digits and stops at the first other character: "22nd" gives 22, and an empty
// text or one without a leading digit gives 0. A value too large for 64 bits wraps around instead
// of failing.
std::uint64_t number(const std::string& digits) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i)
        value = value * 10 + std::uint64_t(digits[i] - '0');
    return value;
}

// "1er", "2e", ...: SQLite's "1st", "2nd" in French.
std::string ordinal(const std::string& english) {
    // number() drops the English suffix, and only 1 takes "er" in French: "1st" gives "1er", but
    // "21st" gives "21e".
    const std::uint64_t n = number(english);
    return std::to_string(n) + (n == 1 ? "er" : "e");
}

// Puts the text between French quotation marks, after excerpt() has had its say on what is shown
// of it.
std::string quoted(const std::string& text) {
    return "« " + excerpt(text) + " »";
}

// One French sentence for one or more English wordings. `french` reads its captures by index
// without checking, so each wording of a rule must have at least as many holes as the sentence
// uses, and in the same order. The views point at string literals, which live as long as the
// program.
struct Rule {
    std::vector<std::string_view> english;
    std::function<std::string(const Captures&)> french;
};

// SQLite's messages for what a statement that only reads can get wrong, each in French with the
// token it names.
const std::vector<Rule>& rules() {
    using C = const Captures&;
    // The first pattern that matches wins, so a narrow one must stand before a wide one. "no such
    // column: {}" would also take in the advice about single quotes as part of the name if it came
    // before the longer wording, and "too many columns in {}" would take "result set" for a name.
    static const std::vector<Rule> all = {
        {{"no such table: {}"}, [](C c) { return "Table introuvable : '" + c[0] + "'"; }},
        {{"near \"{}\": syntax error", "unrecognized token: \"{}\""},
         [](C c) { return syntaxErrorNear(c[0]); }},
        {{"incomplete input"},
         [](C) { return "Erreur de syntaxe dans la requête : elle est incomplète"; }},
        {{"no such column: {} - should this be a string literal in single-quotes?",
          "no such column: {}"},
         [](C c) { return "Champ introuvable : " + c[0]; }},
        {{"ambiguous column name: {}"}, [](C c) { return "Nom de champ ambigu : " + c[0]; }},
        {{"no such function: {}", "unknown function: {}()"},
         [](C c) { return "Fonction inconnue : " + quoted(c[0]); }},
        {{"wrong number of arguments to function {}()", "too many arguments on function {}"},
         [](C c) { return "Nombre d'arguments incorrect pour la fonction " + quoted(c[0]); }},
        {{"DISTINCT aggregates must have exactly one argument"},
         [](C) { return "Une fonction d'agrégat avec DISTINCT prend un seul argument"; }},
        {{"misuse of aggregate function {}()", "misuse of aggregate: {}()",
          "misuse of aliased aggregate {}"},
         [](C c) { return "La fonction d'agrégat " + quoted(c[0]) + " ne peut pas servir ici"; }},
        {{"misuse of window function {}()", "misuse of aliased window function {}"},
         [](C c) { return "La fonction de fenêtre " + quoted(c[0]) + " ne peut pas servir ici"; }},
        {{"{}() may not be used as a window function"},
         [](C c) { return "La fonction " + quoted(c[0]) + " ne peut pas servir de fenêtre"; }},
        {{"FILTER may not be used with non-aggregate {}()"},
         [](C c) {
             return "FILTER ne s'emploie pas avec " + quoted(c[0]) +
                    ", qui n'est pas une fonction d'agrégat";
         }},
        {{"aggregate functions are not allowed in the GROUP BY clause"},
         [](C) { return "Une fonction d'agrégat ne peut pas figurer dans GROUP BY"; }},
        {{"{} {} BY term out of range - should be between 1 and {}"},
         [](C c) {
             // For "2nd ORDER BY term out of range - should be between 1 and 3" the captures are
             // 2nd, ORDER and 3: the first hole ends at the first space, the second at " BY term".
             // The sentence then begins "Le 2e terme de ORDER BY".
             return "Le " + ordinal(c[0]) + " terme de " + c[1] +
                    " BY est hors limites : il doit être entre 1 et " + c[2];
         }},
        {{"{} {} BY term does not match any column in the result set"},
         [](C c) {
             // The captures come as in the rule above, but with no upper bound: "1st ORDER BY term
             // does not match..." gives 1st and ORDER, hence "Le 1er terme de ORDER BY".
             return "Le " + ordinal(c[0]) + " terme de " + c[1] +
                    " BY ne correspond à aucune colonne du résultat";
         }},
        {{"too many terms in {} BY clause"},
         [](C c) { return "Trop de termes dans " + c[0] + " BY"; }},
        {{"too many terms in compound SELECT"},
         [](C) { return "Trop de SELECT réunis dans la requête"; }},
        {{"{} clause should come after {} not before"},
         [](C c) { return "La clause " + c[0] + " doit venir après " + c[1] + ", non avant"; }},
        {{"SELECTs to the left and right of {} do not have the same number of result columns"},
         [](C c) {
             // The capture is the set operator as SQLite writes it, and it may hold several words:
             // "UNION ALL" is kept whole because the hole runs up to " do not have".
             return "Les SELECT de part et d'autre de " + c[0] +
                    " n'ont pas le même nombre de colonnes";
         }},
        {{"sub-select returns {} columns - expected {}"},
         [](C c) {
             // A capture is text, while quantity() takes a number to go with the noun, hence
             // number(). The expected count is only shown, so it stays as text.
             return "La sous-requête donne " + quantity(number(c[0]), "colonne") + " au lieu de " +
                    c[1];
         }},
        {{"IN(...) element has {} terms - expected {}",
          "IN(...) element has {} term - expected {}"},
         [](C c) {
             // SQLite writes "term" or "terms" according to the count. "IN(...) element has 1 term
             // - expected 2" fails the first pattern, which looks for " terms - expected ", and
             // matches the second with the same two captures.
             return "Un élément de IN (...) a " + quantity(number(c[0]), "valeur") +
                    " au lieu de " + c[1];
         }},
        {{"row value misused"},
         [](C) { return "Liste de valeurs entre parenthèses mal employée"; }},
        {{"all VALUES must have the same number of terms"},
         [](C) { return "Toutes les lignes de VALUES doivent avoir autant de valeurs"; }},
        {{"table {} has {} values for {} columns"},
         [](C c) {
             // Three captures in the order of the message: for "table v has 2 values for 3
             // columns" they are v, 2 and 3.
             return "La table " + quoted(c[0]) + " donne " + quantity(number(c[1]), "valeur") +
                    " pour " + quantity(number(c[2]), "colonne");
         }},
        {{"no tables specified"}, [](C) { return "Aucune table n'est indiquée pour « * »"; }},
        {{"datatype mismatch"}, [](C) { return "Type de valeur incorrect dans la requête"; }},
        {{"integer overflow"}, [](C) { return "Nombre entier trop grand dans la requête"; }},
        {{"hex literal too big: {}"},
         [](C c) { return "Nombre hexadécimal trop grand : " + quoted(c[0]); }},
        {{"no such window: {}"}, [](C c) { return "Fenêtre inconnue : " + quoted(c[0]); }},
        {{"no such index: {}"}, [](C c) { return "Index inconnu : " + quoted(c[0]); }},
        {{"no such collation sequence: {}"},
         [](C c) { return "Classement inconnu : " + quoted(c[0]); }},
        {{"no query solution"},
         [](C) { return "La requête ne peut pas s'exécuter avec l'index demandé"; }},
        {{"a NATURAL join may not have an ON or USING clause"},
         [](C) { return "Une jointure NATURAL ne peut avoir ni ON ni USING"; }},
        {{"cannot join using column {} - column not present in both tables"},
         [](C c) {
             // The wording after the name is matched from the end of the message, so a field name
             // that contains " - " is still shown whole.
             return "Jointure impossible sur le champ " + quoted(c[0]) +
                    " : il n'est pas dans les deux tables";
         }},
        {{"unknown join type: {}"},
         [](C c) { return "Type de jointure inconnu : " + quoted(c[0]); }},
        {{"ON clause references tables to its right"},
         [](C) { return "La clause ON nomme une table placée à sa droite"; }},
        {{"duplicate WITH table name: {}"},
         [](C c) { return "Table définie deux fois dans WITH : " + quoted(c[0]); }},
        {{"circular reference: {}"},
         [](C c) { return "Définition circulaire de la table " + quoted(c[0]); }},
        {{"multiple references to recursive table: {}", "multiple recursive references: {}"},
         [](C c) { return "La table récursive " + quoted(c[0]) + " est nommée plusieurs fois"; }},
        {{"recursive reference in a subquery: {}"},
         [](C c) {
             return "La table récursive " + quoted(c[0]) + " est nommée dans une sous-requête";
         }},
        {{"recursive aggregate queries not supported"},
         [](C) { return "Une requête récursive ne peut pas employer de fonction d'agrégat"; }},
        {{"RAISE() may only be used within a trigger-program"},
         [](C) { return "RAISE() ne s'emploie que dans un déclencheur"; }},
        {{"parser stack overflow"}, [](C) { return "Requête trop imbriquée pour être analysée"; }},
        {{"Expression tree is too large (maximum depth {})"},
         [](C c) { return "Expression trop imbriquée (" + c[0] + " niveaux au plus)"; }},
        {{"too many columns in result set"}, [](C) { return "Trop de colonnes dans le résultat"; }},
        {{"too many columns in {}", "too many columns on {}"},
         [](C c) { return "Trop de colonnes dans " + quoted(c[0]); }},
        {{"too many FROM clause terms, max: {}"},
         [](C c) { return "Trop de tables dans FROM (" + c[0] + " au plus)"; }},
        {{"at most {} tables in a join"},
         [](C c) { return "Trop de tables dans la jointure (" + c[0] + " au plus)"; }},
        {{"too many references to \"{}\": max {}"},
         [](C c) { return "Trop de références à " + quoted(c[0]) + " (" + c[1] + " au plus)"; }},
        {{"too many SQL variables"}, [](C) { return "Trop de paramètres dans la requête"; }},
        {{"variable number must be between ?1 and ?{}"},
         [](C c) { return "Le numéro d'un paramètre doit être entre ?1 et ?" + c[0]; }},
        {{"frame {} offset must be a non-negative integer",
          "frame {} offset must be a non-negative number"},
         [](C c) {
             // The capture says which bound of the frame is wrong; whatever is not "starting" is
             // taken as the end. The std::string is needed because both the literal and the result
             // of the choice are plain character pointers, which cannot be added.
             return std::string("Le décalage de ") + (c[0] == "starting" ? "début" : "fin") +
                    " du cadre doit être un nombre positif ou nul";
         }},
        {{"RANGE with offset PRECEDING/FOLLOWING requires exactly one ORDER BY term"},
         [](C) { return "Un cadre RANGE décalé demande un seul terme dans ORDER BY"; }},
        {{"unsupported frame {}"}, [](C) { return "Cadre de fenêtre non pris en charge"; }},
        {{"DISTINCT is not supported for window functions"},
         [](C) { return "DISTINCT ne s'emploie pas avec une fonction de fenêtre"; }},
        {{"FILTER clause may only be used with aggregate window functions"},
         [](C) { return "FILTER ne s'emploie qu'avec une fonction d'agrégat"; }},
        {{"string or blob too big"}, [](C) { return "Valeur trop longue dans la requête"; }},
        {{"ESCAPE expression must be a single character"},
         [](C) { return "Le caractère d'échappement de LIKE doit être un seul caractère"; }},
        {{"LIKE or GLOB pattern too complex"}, [](C) { return "Motif LIKE ou GLOB trop long"; }},
        {{"interrupted"}, [](C) { return "Requête interrompue"; }},
        {{"out of memory"}, [](C) { return "Mémoire insuffisante pour la requête"; }},
    };
    return all;
}

// Recognises the messages that come from a refused action and not from a mistake in the statement.
// The tests look at how the message begins, because the name of the table, field or function
// follows.
bool isRefusal(const std::string& message) {
    return message == "not authorized" || message.starts_with("access to ") ||
           message.starts_with("not authorized to use function: ") ||
           message.starts_with("unsafe use of ");
}

// The first token SQLite quotes in a message it has no French for.
std::string quotedToken(const std::string& message) {
    // Without a first quote no second one is looked for, and `close` takes the same npos. A
    // message with no quote or a single one thus gives an empty text, which the caller reads as
    // "names nothing".
    const std::size_t open = message.find('"');
    const std::size_t close = open == std::string::npos ? open : message.find('"', open + 1);
    if (close == std::string::npos)
        return {};
    return message.substr(open + 1, close - open - 1);
}

} // namespace

std::string translateSqliteError(const std::string& raw,
                                 const std::map<std::string, std::string>& tableNames,
                                 const std::string& refused) {
    // This must come first, so that the captures and the quoted token below carry the names the
    // user wrote and not the internal ones.
    const std::string message = withTableNames(raw, tableNames);
    // A refusal is settled before the rules are tried. The reason kept from the authorizer is
    // preferred, since SQLite's own message may say no more than "not authorized"; the general
    // sentence serves when no reason was kept.
    if (isRefusal(message))
        return refused.empty() ? "Instruction refusée : le catalogue se lit seulement" : refused;
    Captures captures;
    for (const Rule& candidate : rules())
        for (const std::string_view pattern : candidate.english)
            if (matches(message, pattern, captures))
                return candidate.french(captures);
    // Never SQLite's English: what it names, if it names anything.
    const std::string token = quotedToken(message);
    // Reached for a message that no rule knows. An empty token would leave an empty pair of
    // quotation marks in the sentence, so that case has a wording of its own.
    if (token.empty())
        return "Erreur dans la requête : le moteur SQL la refuse";
    return "Erreur dans la requête près de « " + excerpt(token) + " » : le moteur SQL la refuse";
}

} // namespace dbase
