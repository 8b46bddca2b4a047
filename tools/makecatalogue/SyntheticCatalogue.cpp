/*
 * Fills four tables with made-up records, as many in each as asked for. build() converts the word
 * lists to the tables' code page once, in a Vocabulary, then runs one writer function per table
 * into a CatalogueWriter's staging folder and commits at the end. Each writer function has its own
 * Random with a fixed seed, so a smaller table holds the same records as the beginning of a larger
 * one. Text drawn from the Vocabulary is passed on by pointer, so the lists must stay unchanged
 * while the tables are written.
 */
#include "SyntheticCatalogue.h"

#include "CatalogueError.h"
#include "CatalogueWriter.h"
#include "DbfTableWriter.h"
#include "TableSchema.h"
#include "TextConversion.h"

#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace {

// A subject or a descriptor with its place in the micro-thesaurus.
struct Classified {
    // Written in UTF-8 and converted to Windows-1252 before its width is measured. The code and
    // the level are copied without conversion, so they must stay plain ASCII.
    const char* text;
    const char* code;
    // Two digits per step down: PHYSIQUE has 01, ÉNERGIE 0101 and ÉLECTRICITÉ 010101, each
    // starting with the one above. Empty text stands for the whole area, as with SCIENCES. The
    // entries of Subjects and WaterSubjects use all six digits, which writeDocuments() relies on
    // when it cuts a level to four.
    const char* level;
};

// Document subjects. None of these holds the letters E, A, U in a row (accents ignored), so
// that the share of subjects containing EAU is exactly the share drawn from WaterSubjects.
constexpr Classified Subjects[] = {
    {"L'ÉLECTRICITÉ À LA MAISON", "SCI", "010101"},
    {"L'ÉNERGIE SOLAIRE", "SCI", "010102"},
    {"LA LUMIÈRE ET LES COULEURS", "SCI", "010201"},
    {"LE SON ET LES VIBRATIONS", "SCI", "010202"},
    {"LES ATOMES ET LES MOLÉCULES", "SCI", "020101"},
    {"LES ÉTATS DE LA MATIÈRE", "SCI", "020102"},
    {"LES MAMMIFÈRES MARINS", "SCI", "030101"},
    {"LA VIE DES INSECTES", "SCI", "030102"},
    {"LES ARBRES DE NOS FORÊTS", "SCI", "030201"},
    {"LES FLEURS DES CHAMPS", "SCI", "030202"},
    {"LES PLANÈTES DU SYSTÈME SOLAIRE", "SCI", "040101"},
    {"LA LUNE", "SCI", "040102"},
    {"LA CONQUÊTE SPATIALE", "SCI", "040201"},
    {"L'ÉGYPTE DES PHARAONS", "HIS", "010101"},
    {"LES PYRAMIDES", "HIS", "010102"},
    {"LA GRÈCE ANTIQUE", "HIS", "010201"},
    {"LA VIE À ROME", "HIS", "010202"},
    {"LA VIE AU MOYEN ÂGE", "HIS", "020101"},
    {"LES CHEVALIERS", "HIS", "020102"},
    {"LES CATHÉDRALES", "HIS", "020201"},
    {"LES CROISADES", "HIS", "020202"},
    {"LES GRANDES DÉCOUVERTES", "HIS", "030101"},
    {"LA RENAISSANCE", "HIS", "030102"},
    {"RÉVOLUTION FRANÇAISE", "HIS", "030201"},
    {"L'EMPIRE DE NAPOLÉON", "HIS", "030202"},
    {"LA PREMIÈRE GUERRE MONDIALE", "HIS", "040101"},
    {"LA SECONDE GUERRE MONDIALE", "HIS", "040102"},
    {"LA DÉCOLONISATION", "HIS", "040201"},
    {"LA CONSTRUCTION EUROPÉENNE", "HIS", "040202"},
    {"LA MONTAGNE", "GEO", "010101"},
    {"LE LITTORAL", "GEO", "010102"},
    {"LES DÉSERTS", "GEO", "010103"},
    {"LES CLIMATS DU MONDE", "GEO", "010201"},
    {"VOLCANS, SÉISMES ET TSUNAMIS", "GEO", "010202"},
    {"LA VILLE", "GEO", "020101"},
    {"LES MIGRATIONS", "GEO", "020102"},
    {"LA FRANCE DES RÉGIONS", "GEO", "030101"},
    {"L'AFRIQUE", "GEO", "030201"},
    {"L'ASIE", "GEO", "030301"},
    {"LES AMÉRIQUES", "GEO", "030401"},
    {"LE ROMAN POLICIER", "LIT", "010101"},
    {"LA NOUVELLE", "LIT", "010102"},
    {"LA POÉSIE", "LIT", "010201"},
    {"LE THÉÂTRE", "LIT", "010202"},
    {"CONTES ET LÉGENDES", "LIT", "010301"},
    {"LA MYTHOLOGIE GRECQUE", "LIT", "010302"},
    {"LA GRAMMAIRE", "LIT", "020101"},
    {"L'ORTHOGRAPHE", "LIT", "020102"},
    {"LA PEINTURE", "ART", "010101"},
    {"LA SCULPTURE", "ART", "010102"},
    {"L'ARCHITECTURE", "ART", "010201"},
    {"LES INSTRUMENTS DE MUSIQUE", "ART", "020101"},
    {"LE CHANT CHORAL", "ART", "020102"},
    {"LE CINÉMA", "ART", "030101"},
    {"LA PHOTOGRAPHIE", "ART", "030102"},
    {"LA BANDE DESSINÉE", "ART", "030103"},
    {"LE FOOTBALL", "SPO", "010101"},
    {"LE HANDBALL", "SPO", "010102"},
    {"LE RUGBY", "SPO", "010103"},
    {"L'ATHLÉTISME", "SPO", "020101"},
    {"LA NATATION", "SPO", "020102"},
    {"LE JUDO", "SPO", "020201"},
    {"LES JEUX OLYMPIQUES", "SPO", "030101"},
    {"LE SQUELETTE ET LES MUSCLES", "SAN", "010101"},
    {"LE CŒUR ET LA CIRCULATION", "SAN", "010102"},
    {"LA DIGESTION", "SAN", "010201"},
    {"L'ALIMENTATION", "SAN", "020101"},
    {"LE SOMMEIL", "SAN", "020102"},
    {"LE TABAC", "SAN", "020201"},
    {"L'ALCOOL", "SAN", "020202"},
    {"LA VACCINATION", "SAN", "030101"},
    {"LES MICROBES", "SAN", "030102"},
    {"LA FORÊT", "ENV", "010102"},
    {"LES ÉNERGIES RENOUVELABLES", "ENV", "010201"},
    {"LA POLLUTION DE L'AIR", "ENV", "020101"},
    {"LES DÉCHETS", "ENV", "020201"},
    {"LE RECYCLAGE", "ENV", "020202"},
    {"LA BIODIVERSITÉ", "ENV", "030101"},
    {"LES ESPÈCES MENACÉES", "ENV", "030102"},
    {"LE DÉVELOPPEMENT DURABLE", "ENV", "030201"},
    {"INTERNET", "TEC", "010101"},
    {"LA PROGRAMMATION", "TEC", "010102"},
    {"LES ROBOTS", "TEC", "010201"},
    {"L'AUTOMOBILE", "TEC", "020101"},
    {"L'AVIATION", "TEC", "020102"},
    {"LES TRAINS", "TEC", "020201"},
    {"LE TÉLÉPHONE", "TEC", "030101"},
    {"LA RADIO", "TEC", "030102"},
    {"LES DROITS DE L'ENFANT", "SOC", "010101"},
    {"LES INSTITUTIONS", "SOC", "010102"},
    {"LES ÉLECTIONS", "SOC", "010201"},
    {"LA FAMILLE", "SOC", "020101"},
    {"L'ADOLESCENCE", "SOC", "020102"},
    {"L'ARGENT DE POCHE", "SOC", "020201"},
    {"LA PRESSE", "SOC", "030101"},
    {"LA PUBLICITÉ", "SOC", "030102"},
    {"L'ORIENTATION", "SOC", "040101"},
    {"LES MÉTIERS", "SOC", "040102"},
};

// Every entry here holds EAU, and subject() may drop a complement but never the head, so a draw
// from this list always yields a subject containing it. An entry without EAU, or a complement with
// it, would upset the proportion described above Subjects. The nine entries are equally likely, so
// each comes up about once in 20 x 9 = 180 draws of a subject.
constexpr Classified WaterSubjects[] = {
    {"L'EAU DANS LE MONDE", "ENV", "010101"}, {"LE CYCLE DE L'EAU", "ENV", "010101"},
    {"LES ÉCONOMIES D'EAU", "ENV", "010101"}, {"LA POLLUTION DE L'EAU", "ENV", "020102"},
    {"L'EAU POTABLE", "SAN", "020103"},       {"EAU ET SANTÉ", "SAN", "020103"},
    {"L'EAU EN VILLE", "GEO", "020101"},      {"LA VIE DANS L'EAU DOUCE", "SCI", "030103"},
    {"LES ÉTATS DE L'EAU", "SCI", "020102"},
};

// What may follow a subject; the empty ones keep the subject alone.
constexpr const char* Complements[] = {
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    " EN FRANCE",
    " EN EUROPE",
    " EN AFRIQUE",
    " AUJOURD'HUI",
    " AU XXE SIÈCLE",
    " HIER ET AUJOURD'HUI",
    " POUR LES JEUNES",
    " : GUIDE PRATIQUE",
    " : DOSSIER",
    " : QUESTIONS-RÉPONSES",
    " EN IMAGES",
    " : HISTOIRE ET ENJEUX",
    " AU COLLÈGE",
    " ET SOCIÉTÉ",
    " : LES CHIFFRES CLÉS",
    " : FICHES D'ACTIVITÉS",
    " À TRAVERS LES SIÈCLES",
    " EN QUESTIONS",
    " DE A À Z",
    " AU QUOTIDIEN",
    " : REPÈRES",
};

// Media codes, repeated by how common they are on a school library's shelves.
constexpr const char* Media[] = {"LIV", "LIV", "LIV", "LIV", "LIV", "LIV",   "LIV",
                                 "LIV", "REV", "REV", "REV", "REV", "REV",   "DOS",
                                 "DOS", "DVD", "DVD", "VID", "CD",  "CDROM", "AFF"};

constexpr Classified Descriptors[] = {
    {"SCIENCES", "SCI", ""},
    {"PHYSIQUE", "SCI", "01"},
    {"ÉNERGIE", "SCI", "0101"},
    {"ÉLECTRICITÉ", "SCI", "010101"},
    {"OPTIQUE", "SCI", "010201"},
    {"CHIMIE", "SCI", "02"},
    {"MATIÈRE", "SCI", "0201"},
    {"BIOLOGIE", "SCI", "03"},
    {"ANIMAUX", "SCI", "0301"},
    {"INSECTE", "SCI", "030102"},
    {"VÉGÉTAUX", "SCI", "0302"},
    {"ASTRONOMIE", "SCI", "04"},
    {"HISTOIRE", "HIS", ""},
    {"ANTIQUITÉ", "HIS", "01"},
    {"ÉGYPTE ANCIENNE", "HIS", "0101"},
    {"MOYEN ÂGE", "HIS", "02"},
    {"CHEVALERIE", "HIS", "020102"},
    {"TEMPS MODERNES", "HIS", "03"},
    {"RÉVOLUTION FRANÇAISE", "HIS", "030201"},
    {"XXE SIÈCLE", "HIS", "04"},
    {"GUERRE MONDIALE", "HIS", "0401"},
    {"GÉOGRAPHIE", "GEO", ""},
    {"MILIEU NATUREL", "GEO", "01"},
    {"MONTAGNE", "GEO", "010101"},
    {"CLIMAT", "GEO", "0102"},
    {"POPULATION", "GEO", "02"},
    {"VILLE", "GEO", "020101"},
    {"CONTINENT", "GEO", "03"},
    {"LITTÉRATURE", "LIT", ""},
    {"GENRE LITTÉRAIRE", "LIT", "01"},
    {"ROMAN", "LIT", "010101"},
    {"POÉSIE", "LIT", "010201"},
    {"CONTE", "LIT", "010301"},
    {"LANGUE FRANÇAISE", "LIT", "02"},
    {"ARTS", "ART", ""},
    {"ARTS PLASTIQUES", "ART", "01"},
    {"PEINTURE", "ART", "010101"},
    {"MUSIQUE", "ART", "02"},
    {"CINÉMA", "ART", "030101"},
    {"SPORTS", "SPO", ""},
    {"SPORT COLLECTIF", "SPO", "01"},
    {"FOOTBALL", "SPO", "010101"},
    {"SPORT INDIVIDUEL", "SPO", "02"},
    {"NATATION", "SPO", "020102"},
    {"SANTÉ", "SAN", ""},
    {"CORPS HUMAIN", "SAN", "01"},
    {"CŒUR", "SAN", "010102"},
    {"HYGIÈNE DE VIE", "SAN", "02"},
    {"ALIMENTATION", "SAN", "020101"},
    {"MALADIE", "SAN", "03"},
    {"ENVIRONNEMENT", "ENV", ""},
    {"RESSOURCE NATURELLE", "ENV", "01"},
    {"FORÊT", "ENV", "010102"},
    {"POLLUTION", "ENV", "02"},
    {"DÉCHET", "ENV", "020201"},
    {"PROTECTION DE LA NATURE", "ENV", "03"},
    {"TECHNIQUES", "TEC", ""},
    {"INFORMATIQUE", "TEC", "01"},
    {"ROBOT", "TEC", "010201"},
    {"TRANSPORT", "TEC", "02"},
    {"AVIATION", "TEC", "020102"},
    {"COMMUNICATION", "TEC", "03"},
    {"SOCIÉTÉ", "SOC", ""},
    {"CITOYENNETÉ", "SOC", "01"},
    {"DROITS DE L'ENFANT", "SOC", "010101"},
    {"VIE QUOTIDIENNE", "SOC", "02"},
    {"FAMILLE", "SOC", "020101"},
    {"MÉDIAS", "SOC", "03"},
    {"MÉTIER", "SOC", "040102"},
};

// What may follow a descriptor. Three of the ten are empty, so about 30% of the draws leave the
// descriptor bare. Repeating an entry is how these lists give it more weight, since pick() treats
// all positions alike.
constexpr const char* Facets[] = {"",
                                  "",
                                  "",
                                  " : HISTOIRE",
                                  " : FRANCE",
                                  " : EUROPE",
                                  " : MONDE",
                                  " : ÉCONOMIE",
                                  " : JEUNESSE",
                                  " : ACTUALITÉ"};

struct Genre {
    const char* name;
    // How many copies of the name Vocabulary puts in its genres list, so a share relative to the
    // sum of the weights. Zero would leave the genre out.
    int weight;
};
// The weights add up to 100, so each reads as a percentage: ROMAN falls on about 34 books in 100.
// The names reach the table unconverted, so they are kept free of accents (POESIE, THEATRE).
// writeBooks() compares the name DOC to choose the form of the title, so the two must change
// together.
constexpr Genre Genres[] = {{"ROMAN", 34}, {"POLICIER", 8}, {"BD", 15},     {"DOC", 20},
                            {"CONTE", 8},  {"POESIE", 5},   {"THEATRE", 5}, {"NOUVELLE", 5}};

// A title outside the DOC genre joins one entry each of TitleStarts, TitleEnds and TitleSuffixes,
// with no width check such as subjects get. The longest is "La Chasse au trésor" (19) + " du
// collège des Tilleuls" (24) + " (édition illustrée)" (20), 63 characters; longer entries would
// still have to fit the title column.
constexpr const char* TitleStarts[] = {"Le Secret",
                                       "La Légende",
                                       "Les Enfants",
                                       "Le Voyage",
                                       "L'Énigme",
                                       "La Nuit",
                                       "Le Journal",
                                       "Les Gardiens",
                                       "Le Dernier Été",
                                       "La Promesse",
                                       "L'Île",
                                       "Le Mystère",
                                       "Le Retour",
                                       "La Fugue",
                                       "Le Cri",
                                       "La Course",
                                       "Le Silence",
                                       "L'Ombre",
                                       "Le Chant",
                                       "La Fille",
                                       "Le Garçon",
                                       "Les Carnets",
                                       "La Chasse au trésor"};
constexpr const char* TitleEnds[] = {" du phare",
                                     " de la rivière",
                                     " des loups gris",
                                     " de Kervaly",
                                     " du vieux moulin",
                                     " de l'horloge",
                                     " des étoiles",
                                     " de Port-Lazare",
                                     " du collège des Tilleuls",
                                     " de la montagne noire",
                                     " du Grand Nord",
                                     " des marais",
                                     " de la forêt d'Ambrelune",
                                     " de Mademoiselle Ysé",
                                     " du capitaine Malvoisin",
                                     " de la dernière chance",
                                     " des sables",
                                     " du bout du monde",
                                     " de la vallée perdue",
                                     " du cirque Palomar",
                                     " d'Ambre",
                                     " sous la neige"};
constexpr const char* TitleSuffixes[] = {
    "", "", "", "", "", "", ", tome 2", ", tome 3", " : roman", " : récit", " (édition illustrée)"};
constexpr const char* DocTitles[] = {"Atlas des volcans",
                                     "Le Corps humain expliqué",
                                     "Mon premier guide des arbres",
                                     "La Terre vue du ciel",
                                     "Petite histoire des châteaux forts",
                                     "Les Dinosaures",
                                     "Comprendre l'électricité",
                                     "Le Cinéma, mode d'emploi",
                                     "L'Europe en cartes",
                                     "Les Métiers de la mer",
                                     "Le Grand Livre des insectes",
                                     "Chimie amusante",
                                     "Les Chevaliers et leur temps",
                                     "Je découvre l'astronomie",
                                     "La Révolution racontée aux jeunes",
                                     "Le Sport et la santé",
                                     "Guide de l'orientation",
                                     "Les Robots d'aujourd'hui"};
constexpr const char* DocSuffixes[] = {
    "", "", "", " : 100 questions", " (nouvelle édition)", ", édition 1996", " : guide illustré"};

// Invented names.
constexpr const char* Surnames[] = {
    "MORVILLE",   "TRÉGAREC",  "SAUVAGNAC",  "POULIQUEN",  "CASTELBON",    "VIDALENC",
    "DELORMAIS",  "FERRANDOU", "GRIMALDEC",  "HAUTECLAIR", "LAVERGNE-ROY", "MALAVAL",
    "NORDAL",     "OLLIVROT",  "PENVERN",    "QUINSAC",    "RABASTENS",    "SERVOZ",
    "TAILLEFONT", "VALLESPIR", "WILMART",    "ZANETTO",    "BELLECOMBE",   "CHARNOZ",
    "DUROUVRAY",  "ESCALLIER", "FONTARÈCHE", "GAUBIAC",    "LOUVIGNAC",    "MIRANDOLE"};
// An author is a surname, a space and a first name, again without a width check: the longest
// surname has 12 characters and the longest first name 8, so 21 in all. Thirty of each give 900
// combinations, so authors recur in larger tables.
constexpr const char* FirstNames[] = {"Anaïs", "Yves",   "Hélène",  "Bastien", "Hugo",   "Margot",
                                      "Jules", "Léa",    "Thierry", "Nina",    "Mathis", "Capucine",
                                      "Erwan", "Pierre", "Maëlle",  "Romain",  "Chloé",  "Benoît",
                                      "Ivan",  "Inès",   "Gaëlle",  "Louis",   "Arthur", "Élise",
                                      "Agnès", "Noé",    "Simone",  "Rémi",    "Odile",  "Franck"};

constexpr const char* Keywords[] = {
    "AMITIÉ",  "AVENTURE", "MER",      "ÉCOLE",       "ENQUÊTE",   "FANTASTIQUE", "MOYEN ÂGE",
    "GUERRE",  "ANIMAUX",  "FAMILLE",  "VOYAGE",      "HUMOUR",    "ÉCOLOGIE",    "SPORT",
    "AMOUR",   "MONTAGNE", "FORÊT",    "PIRATE",      "SORCIÈRE",  "DRAGON",      "ROBOT",
    "ESPACE",  "HISTOIRE", "SCIENCES", "MUSIQUE",     "CINÉMA",    "ADOLESCENCE", "DIVORCE",
    "DEUIL",   "COURAGE",  "RACISME",  "TOLÉRANCE",   "NATURE",    "VILLE",       "CAMPAGNE",
    "HIVER",   "ÉTÉ",      "POÉSIE",   "MYTHOLOGIE",  "CHEVALIER", "RÉVOLUTION",  "ÉGYPTE",
    "AFRIQUE", "CORPS",    "SANTÉ",    "ORIENTATION", "MÉTIERS",   "CUISINE"};

// How many of its four keywords a book has, repeated by how often.
constexpr std::size_t KeywordCounts[] = {4, 4, 4, 4, 4, 4, 3, 3, 3, 3,
                                         3, 3, 2, 2, 2, 2, 2, 1, 1, 0};

// The vocabulary in the tables' code page, converted once.
std::vector<std::string> converted(std::span<const char* const> texts) {
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const char* text : texts)
        out.push_back(utf8ToWindows1252(text));
    return out;
}

struct ClassifiedText {
    std::string text;
    std::string code;
    std::string level;
};

std::vector<ClassifiedText> converted(std::span<const Classified> entries) {
    std::vector<ClassifiedText> out;
    out.reserve(entries.size());
    for (const Classified& entry : entries)
        out.push_back({utf8ToWindows1252(entry.text), entry.code, entry.level});
    return out;
}

// splitmix64: fast, and the same sequence everywhere for the same seed.
class Random {
public:
    // Equal seeds give equal sequences. Zero is as good a seed as another, because next() adds its
    // constant before mixing.
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next() {
        // The state moves on by a fixed odd step and wraps at 2^64, which is well defined for
        // unsigned arithmetic; the lines below scramble a copy and leave the state alone.
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // count must not be zero, as the remainder would be undefined. Results run from 0 to count -
    // 1; the slight favour a remainder gives to small results is negligible for lists this short
    // against 2^64 values.
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(next() % count); }
    // Returns a reference into items, so no text is copied and a pointer got from c_str() stays
    // valid as long as the list is left alone. items must hold at least one entry. Each call uses
    // up one number of the sequence, so adding, removing or reordering draws changes the records
    // that follow in that table.
    template <typename T> const T& pick(const std::vector<T>& items) {
        return items[below(items.size())];
    }

private:
    std::uint64_t m_state;
};

// Appends tail to text unless the result would pass width characters.
void appendIfFits(std::string& text, const std::string& tail, std::size_t width) {
    // In Windows-1252 a byte is a character. The tail goes on whole or not at all: with a limit of
    // 50, LES PLANÈTES DU SYSTÈME SOLAIRE (31) takes " EN QUESTIONS" (13) to reach 44, but stays
    // alone when " À TRAVERS LES SIÈCLES" (22) would make 53.
    if (text.size() + tail.size() <= width)
        text += tail;
}

// The word lists in the tables' code page, built once per build() and then passed around as const.
// Converting here costs one pass over each list, instead of a conversion for every value of every
// record.
class Vocabulary {
public:
    Vocabulary()
        : subjects(converted(Subjects)), waterSubjects(converted(WaterSubjects)),
          complements(converted(Complements)), media(converted(Media)),
          descriptors(converted(Descriptors)), facets(converted(Facets)),
          titleStarts(converted(TitleStarts)), titleEnds(converted(TitleEnds)),
          titleSuffixes(converted(TitleSuffixes)), docTitles(converted(DocTitles)),
          docSuffixes(converted(DocSuffixes)), surnames(converted(Surnames)),
          firstNames(converted(FirstNames)), keywords(converted(Keywords)) {
        // Unrolls the weights into repeated names, so that pick() needs no weighted draw: POLICIER
        // fills 8 of the 100 places.
        for (const Genre& genre : Genres)
            for (int i = 0; i < genre.weight; ++i)
                genres.emplace_back(genre.name);
    }

    std::vector<ClassifiedText> subjects, waterSubjects;
    std::vector<std::string> complements, media;
    std::vector<ClassifiedText> descriptors;
    std::vector<std::string> facets, titleStarts, titleEnds, titleSuffixes, docTitles, docSuffixes,
        surnames, firstNames, keywords, genres;
};

// A document subject with its classification; one in twenty, at random, is about water.
const ClassifiedText& subject(const Vocabulary& words, Random& random, std::string& text) {
    // Both branches are lvalues of the same type, so head refers to the entry inside words, not to
    // a temporary, and can be returned. The first draw picks the list, the second the entry, and
    // the complement takes a third.
    const ClassifiedText& head =
        random.below(20) == 0 ? random.pick(words.waterSubjects) : random.pick(words.subjects);
    text = head.text;
    appendIfFits(text, random.pick(words.complements), 50);
    return head;
}

// Every row takes five draws in the same order: the list, the subject, the complement, the depth
// and the medium. They come from one seeded sequence, so row n holds the same record however many
// rows are asked for.
void writeDocuments(const Vocabulary& words, std::uint64_t rows,
                    const std::filesystem::path& path) {
    DbfTableWriter table(path, TableSchema::documents());
    Random random(0xD0C5);
    char number[24];
    std::string sujet, level;
    for (std::uint64_t i = 0; i < rows; ++i) {
        // The first row gives D0000001. Seven digits are a minimum, not a limit, and the buffer of
        // 24 could hold the letter, the 20 digits of the largest 64-bit number and the final NUL.
        std::snprintf(number, sizeof number, "D%07llu", static_cast<unsigned long long>(i + 1));
        const ClassifiedText& head = subject(words, random, sujet);
        // Most documents sit at a sub-theme; a few only at a wider one, or are not yet indexed.
        const std::size_t depth = random.below(50);
        // Of the 50 equally likely values, 0 gives an empty level (2%), 1 to 3 keep the first four
        // digits (6%) and the rest keep all six (92%): 030102 may thus become 0301. The code is
        // written in every case.
        level = depth == 0 ? std::string() : depth < 4 ? head.level.substr(0, 4) : head.level;
        // The order is that of the table's columns, which append() matches by position. The
        // pointers aim at number, at strings reused for the next row and at words, so the array
        // serves for this one append() call.
        const char* values[] = {number, random.pick(words.media).c_str(), sujet.c_str(),
                                head.code.c_str(), level.c_str()};
        table.append(values);
    }
    // Called explicitly because the destructor closes the file without checking it: close() is
    // what reports a full disk or a short file, while the table is still staged.
    table.close();
}

void writeDescriptors(const Vocabulary& words, std::uint64_t rows,
                      const std::filesystem::path& path) {
    DbfTableWriter table(path, TableSchema::descriptors());
    Random random(0xDE5C);
    std::string mot;
    for (std::uint64_t i = 0; i < rows; ++i) {
        const ClassifiedText& entry = random.pick(words.descriptors);
        // Copied before the facet is added, since entry is shared by later draws. The code and
        // level written stay those of the bare descriptor.
        mot = entry.text;
        appendIfFits(mot, random.pick(words.facets), 50);
        const char* values[] = {mot.c_str(), entry.code.c_str(), entry.level.c_str()};
        table.append(values);
    }
    table.close();
}

void writeAssociatedTerms(const Vocabulary& words, std::uint64_t rows,
                          const std::filesystem::path& path) {
    DbfTableWriter table(path, TableSchema::associatedTerms());
    Random random(0xA550);
    std::string mot;
    for (std::uint64_t i = 0; i < rows; ++i) {
        // Half the pairs start from a subject, half from a descriptor, as a thesaurus links both.
        if (random.below(2) == 0)
            subject(words, random, mot);
        else
            mot = random.pick(words.descriptors).text;
        // A reference is enough here, as the text is written unaltered, whereas mot is a string of
        // its own because subject() builds its text in it.
        const std::string& associe = random.pick(words.descriptors).text;
        const char* values[] = {mot.c_str(), associe.c_str()};
        table.append(values);
    }
    table.close();
}

void writeBooks(const Vocabulary& words, std::uint64_t rows, const std::filesystem::path& path) {
    DbfTableWriter table(path, TableSchema::books());
    Random random(0xB00C);
    char number[24];
    std::string titre, auteur;
    std::array<const std::string*, 4> keys{};
    // Gives the unfilled keywords an address: keys holds pointers, and append() needs a text for
    // each column, empty or not.
    static const std::string blank;
    for (std::uint64_t i = 0; i < rows; ++i) {
        const std::string& genre = random.pick(words.genres);
        std::snprintf(number, sizeof number, "%llu", static_cast<unsigned long long>(i + 1));
        if (genre == "DOC") {
            titre = random.pick(words.docTitles);
            titre += random.pick(words.docSuffixes);
        } else {
            titre = random.pick(words.titleStarts);
            titre += random.pick(words.titleEnds);
            titre += random.pick(words.titleSuffixes);
        }
        auteur = random.pick(words.surnames);
        auteur += ' ';
        auteur += random.pick(words.firstNames);
        // Cataloguers fill the keywords from the first and often leave the last ones empty.
        const std::size_t filled = KeywordCounts[random.below(std::size(KeywordCounts))];
        // Only the filled places draw a number. With filled at 2, keys 0 and 1 point into words
        // and keys 2 and 3 at blank. KeywordCounts has 20 entries, six of them 4 and one 0, so
        // about 30% of the books have four keywords and 5% have none.
        for (std::size_t k = 0; k < keys.size(); ++k)
            keys[k] = k < filled ? &random.pick(words.keywords) : &blank;
        const char* values[] = {genre.c_str(),    number,           titre.c_str(),
                                auteur.c_str(),   keys[0]->c_str(), keys[1]->c_str(),
                                keys[2]->c_str(), keys[3]->c_str()};
        table.append(values);
    }
    table.close();
}

} // namespace

void SyntheticCatalogue::build(std::uint64_t rows, const std::filesystem::path& outputDir) {
    // Checked before anything is created, so a refused count leaves the output folder alone. Zero
    // rows is accepted and gives tables with their columns and no records.
    if (rows > MaxRows)
        throw CatalogueError("au plus " + std::to_string(MaxRows) + " lignes par table");
    const Vocabulary words;
    CatalogueWriter output(outputDir);
    writeDocuments(words, rows, output.staged(TableSchema::documents().fileName));
    writeDescriptors(words, rows, output.staged(TableSchema::descriptors().fileName));
    writeAssociatedTerms(words, rows, output.staged(TableSchema::associatedTerms().fileName));
    writeBooks(words, rows, output.staged(TableSchema::books().fileName));
    // Reached only when all four tables have been closed and checked; an exception before it
    // leaves the staged files to the destructor of output.
    output.commit();
}
