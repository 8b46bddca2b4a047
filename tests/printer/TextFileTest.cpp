/*
 * Checks printing through a TextFile, from the lines on paper to the errors raised. A job runs in
 * a fixed order: AssignPrn ties the file to the printer, Rewrite begins the job, Writeln adds
 * lines and CloseFile ends it, after which the PDF can be read back. Failures come in two forms:
 * Rewrite raises EPrinter when the printer cannot start a job, while other failures are returned
 * as codes that InOutCheck turns into EInOutError. Expected page and line counts are worked out
 * from the font's metrics, not written as fixed numbers.
 */
#include "platform/printer/TextFile.h"

#include "PdfReadBack.h"
#include "PrintTest.h"
#include "platform/core/Exceptions.h"
#include "platform/printer/TPrinter.h"

#include <QFile>
#include <QPrinter>
#include <csignal>
#include <sys/resource.h>

namespace {

using Lines = QStringList;

// Writes that Qt's PDF engine cannot complete, as on a full disk: the process may write no more
// than `bytes` to any file until the limit goes with this object.
class FileSizeLimit {
public:
    // Going over the limit sends SIGXFSZ, whose default action ends the process. It is ignored
    // before the limit is set, so that the write fails with an error instead. Only the soft limit
    // is lowered: an ordinary process could not raise the hard one again.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Lifts the limit before the signal gets its old handler back, so no write can meet the limit
    // with the default action in force.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_previous{};
    void (*m_signal)(int) = nullptr;
};

// The message of the error `operation` raises, or "(no error)".
template <class Error, class Operation> std::string errorOf(Operation operation) {
    // Only `Error` is caught: an exception of another type leaves this function and fails the
    // test, so a message is never accepted from the wrong type.
    try {
        operation();
    } catch (const Error& error) {
        return error.message();
    }
    return "(no error)";
}

// Adds whole patterns, then cuts: "0123456789" to length 12 gives "012345678901". The pattern must
// not be empty when length is above 0, or the loop would not end.
QString repeated(const QString& pattern, int length) {
    QString text;
    while (text.size() < length)
        text += pattern;
    return text.left(length);
}

} // namespace

TEST_F(PrintTest, PrintsEachLineAsWritten) {
    printLines(
        {"Recherche effectuée le: 02/03/2024\r\n", "12 - LIV - EAU DOUCE - ", "13 -  - FEU - "});

    // The heading's own line end gives the empty line after it.
    const Lines laidOut = PdfReadBack::lines(pdf);
    // Heading, empty line and two entries make four lines.
    ASSERT_EQ(laidOut.size(), 4);
    EXPECT_EQ(laidOut[1], "");
    // The last blank of each entry is lost in reading back, but the two blanks inside "13 -  -
    // FEU" must remain: they show a field left empty.
    EXPECT_EQ(
        PdfReadBack::fixedPitchLines(pdf),
        (Lines{"Recherche effectuée le: 02/03/2024", "12 - LIV - EAU DOUCE -", "13 -  - FEU -"}));
    EXPECT_EQ(PdfReadBack::pages(pdf), 1);
}

TEST_F(PrintTest, PrintsUnderTheTitleInThePrinterFont) {
    struct Case {
        const char* fontName;
        int points;
        const char* embedded;
    };
    // `embedded` is the font the PDF really holds: the Liberation family stands in for the two
    // names asked for.
    for (const Case& c :
         {Case{"Courier New", 12, "LiberationMono"}, Case{"Arial", 20, "LiberationSans"}}) {
        SCOPED_TRACE(c.fontName);
        Printer().setTitle("Z.Y.Q. Livres");
        Printer().setFontName(c.fontName);
        Printer().setFontSize(c.points);
        printLines({"Recherche effectuée le: 02/03/2024", "ROMAN - 7 - LES MISERABLES - "});

        EXPECT_EQ(PdfReadBack::title(pdf), "Z.Y.Q. Livres");
        EXPECT_EQ(PdfReadBack::fonts(pdf), Lines{c.embedded});
        // A printed word stands about as high as the font's size in points.
        for (const PdfReadBack::Word& word : PdfReadBack::words(pdf)) {
            // With the line below, accepts heights from 10.8 to 15.6 at 12 points and from 18 to
            // 26 at 20 points, so the two sizes cannot be confused.
            EXPECT_GT(word.height(), c.points * 0.9) << word.text.toStdString();
            EXPECT_LT(word.height(), c.points * 1.3) << word.text.toStdString();
        }
    }
}

TEST_F(PrintTest, FontSetOnceTheJobHasBegunHoldsForAllItPrints) {
    TextFile file;
    InOutCheck(AssignPrn(file));
    InOutCheck(Rewrite(file));
    // Set after Rewrite and before the first line: the job must not keep the font it was begun
    // with.
    Printer().setFontName("Arial");
    Printer().setFontSize(20);
    InOutCheck(Writeln(file, "Recherche effectuée le: 02/03/2024\r\n"));
    InOutCheck(Writeln(file, "ROMAN - 7 - LES MISERABLES - "));
    InOutCheck(CloseFile(file));

    // A single font in the list means that neither line was printed in the Courier New set by
    // SetUp.
    EXPECT_EQ(PdfReadBack::fonts(pdf), Lines{"LiberationSans"});
    for (const PdfReadBack::Word& word : PdfReadBack::words(pdf))
        EXPECT_GT(word.height(), 18) << word.text.toStdString();
}

TEST_F(PrintTest, EmptyFontNameAndSizeUnderOnePointLeaveTheFontAsItIs) {
    // None of these three calls may raise an error or alter the Courier New at 12 points from
    // SetUp.
    Printer().setFontName("");
    Printer().setFontSize(0);
    Printer().setFontSize(-4);
    EXPECT_EQ(Printer().FontName(), ShortString("Courier New"));
    EXPECT_EQ(Printer().FontSize(), 12);
}

TEST_F(PrintTest, LineWiderThanThePageBreaksAtTheLastCharacterThatFits) {
    Printer().setFontSize(24);
    // The font is of fixed pitch, so the count found for 'M' holds for the digits printed below.
    // It is taken after the size is set, as it depends on it.
    const int perLine = charactersPerLine(u'M');
    ASSERT_GT(perLine, 10);
    // Makes sure that the line of 255 characters breaks more than once, into three printed lines
    // or more.
    ASSERT_LT(perLine * 2, 255);
    const QString digits = "0123456789";
    struct Case {
        int length;
        int printedLines;
    };
    // The lengths stand just under, at and just over one line. The last count is a division
    // rounded up: with 30 characters a line, (255 + 29) / 30 gives 9, that is 8 full lines and one
    // of 15.
    for (const Case& c : {Case{perLine - 1, 1}, Case{perLine, 1}, Case{perLine + 1, 2},
                          Case{255, (255 + perLine - 1) / perLine}}) {
        SCOPED_TRACE(c.length);
        const QString line = repeated(digits, c.length);
        printLines({line, "SUITE"});
        const Lines printed = PdfReadBack::lines(pdf);
        ASSERT_EQ(printed.size(), c.printedLines + 1);
        // Joined with nothing between them, the pieces must give back the line: no character is
        // lost, repeated or added at a break.
        EXPECT_EQ(printed.mid(0, c.printedLines).join(""), line);
        EXPECT_EQ(printed[0].size(), std::min(c.length, perLine));
        EXPECT_EQ(printed.back(), "SUITE");
    }
}

TEST_F(PrintTest, FullPageStartsTheNextOne) {
    const int perPage = linesPerPage();
    ASSERT_GT(perPage, 20);
    // Five characters too many for one line, so it prints as two, the second holding just those
    // five.
    const QString wide = repeated("ABCDEFGHIJ", charactersPerLine(u'A') + 5);
    auto numbered = [](int count) {
        Lines lines;
        for (int i = 1; i <= count; ++i)
            lines << QString("LIGNE %1").arg(i);
        return lines;
    };
    struct Case {
        const char* name;
        Lines lines;
        int pages;
        QString firstOnLastPage;
    };
    // In the last case the wide line starts on the page's last free line, so its first part ends
    // page 1 and its last five characters open page 2. The break within a line must therefore
    // check for a full page as well.
    const std::vector<Case> cases{
        {"exactly full", numbered(perPage), 1, "LIGNE 1"},
        {"one more", numbered(perPage + 1), 2, QString("LIGNE %1").arg(perPage + 1)},
        {"two pages and one line", numbered(2 * perPage + 1), 3,
         QString("LIGNE %1").arg(2 * perPage + 1)},
        {"broken line at the bottom", numbered(perPage - 1) << wide, 2, wide.mid(wide.size() - 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printLines(c.lines);
        ASSERT_EQ(PdfReadBack::pages(pdf), c.pages);
        const Lines lastPage = PdfReadBack::lines(pdf, c.pages);
        ASSERT_FALSE(lastPage.isEmpty());
        EXPECT_EQ(lastPage.front(), c.firstOnLastPage);
        // The first page is as full as it can be: a page started too early would leave fewer lines
        // on it.
        EXPECT_EQ(PdfReadBack::lines(pdf, 1).size(), std::min<qsizetype>(perPage, c.lines.size()));
    }
}

TEST_F(PrintTest, CopiesAPdfFileCannotMakeArePrintedOneAfterTheOther) {
    const int perPage = linesPerPage();
    Lines twoPages;
    for (int i = 1; i <= perPage + 1; ++i)
        twoPages << QString("LIGNE %1").arg(i);
    const Lines first = twoPages.mid(0, perPage);
    // Holds the one line left over, which makes the two pages easy to tell apart.
    const Lines second = twoPages.mid(perPage);
    struct Case {
        int copies;
        bool collate;
        std::vector<Lines> pages;
    };
    // Collated copies repeat the whole job, the others repeat each page before going on to the
    // next.
    const std::vector<Case> cases{
        {1, true, {first, second}},
        {2, true, {first, second, first, second}},
        {3, true, {first, second, first, second, first, second}},
        {2, false, {first, first, second, second}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.copies << (c.collate ? " collated" : " one by one"));
        Printer().qtPrinter().setCopyCount(c.copies);
        Printer().qtPrinter().setCollateCopies(c.collate);
        printLines(twoPages);
        ASSERT_EQ(PdfReadBack::pages(pdf), int(c.pages.size()));
        for (int page = 1; page <= int(c.pages.size()); ++page)
            EXPECT_EQ(PdfReadBack::lines(pdf, page), c.pages[page - 1]) << "page " << page;
    }
}

TEST_F(PrintTest, PrinterThatCannotBeOpenedRaisesThePrinterError) {
    struct Case {
        QString output;
        std::string message;
    };
    // The first path lies in a folder that does not exist, so the file cannot be created; the
    // second case names no output at all.
    const std::vector<Case> cases{
        {path("absent/job.pdf"), "Impossible de créer le fichier d'impression « " +
                                     path("absent/job.pdf").toStdString() + " »"},
        {"", "Aucune imprimante n'est disponible : choisissez une imprimante ou l'impression dans "
             "un fichier PDF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        Printer().printToFile(c.output);
        TextFile file;
        InOutCheck(AssignPrn(file));
        // The result is dropped because Rewrite must raise here, not return a code.
        EXPECT_EQ(errorOf<EPrinter>([&] { (void)Rewrite(file); }), c.message);
        // After the failed start neither the file nor the printer may count as busy, or the job
        // printed next would be refused.
        EXPECT_FALSE(file.isOpen());
        EXPECT_FALSE(Printer().Printing());
        EXPECT_EQ(CloseFile(file), TextFile::NotOpen);

        // The next job on a printer that can print goes as usual.
        Printer().printToFile(pdf);
        printLines({"APRES"});
        EXPECT_EQ(PdfReadBack::lines(pdf), Lines{"APRES"});
    }
}

TEST_F(PrintTest, SecondJobWhileOneRunsIsRefused) {
    TextFile first;
    TextFile second;
    InOutCheck(AssignPrn(first));
    InOutCheck(AssignPrn(second));
    InOutCheck(Rewrite(first));
    // The refusal must leave the running job untouched: the first file goes on writing and closes
    // normally below.
    EXPECT_EQ(errorOf<EPrinter>([&] { (void)Rewrite(second); }),
              "Une impression est déjà en cours");
    InOutCheck(Writeln(first, "PREMIER"));
    InOutCheck(CloseFile(first));
    EXPECT_EQ(PdfReadBack::lines(pdf), Lines{"PREMIER"});
}

TEST_F(PrintTest, OperationsOnAFileNotOpenGiveInputOutputErrors) {
    TextFile file;
    EXPECT_EQ(Rewrite(file), TextFile::NotAssigned);
    EXPECT_EQ(Writeln(file, "X"), TextFile::NotOpen);
    InOutCheck(AssignPrn(file));
    // AssignPrn alone does not open the file, so the error changes from NotAssigned to NotOpen
    // only for Rewrite, not for Writeln.
    EXPECT_EQ(Writeln(file, "X"), TextFile::NotOpen);
    EXPECT_EQ(CloseFile(file), TextFile::NotOpen);
    InOutCheck(Rewrite(file));
    InOutCheck(CloseFile(file));
    // A closed file answers like one that was never opened.
    EXPECT_EQ(Writeln(file, "X"), TextFile::NotOpen);
    EXPECT_EQ(CloseFile(file), TextFile::NotOpen);

    EXPECT_EQ(errorOf<EInOutError>([] { InOutCheck(TextFile::NotOpen); }),
              "Le fichier d'impression n'est pas ouvert (erreur d'entrée-sortie 103)");
    EXPECT_EQ(errorOf<EInOutError>([] { InOutCheck(TextFile::NotAssigned); }),
              "Le fichier d'impression n'est relié à aucune imprimante (erreur d'entrée-sortie "
              "102)");
    EXPECT_EQ(errorOf<EInOutError>([] { InOutCheck(TextFile::Success); }), "(no error)");
}

TEST_F(PrintTest, PrinterThatDoesNotTakeThePagesGivesAWriteError) {
    const std::string writeError =
        "Erreur d'écriture sur l'imprimante (erreur d'entrée-sortie 101)";
    {
        // One page: the file is cut short when the job ends.
        FileSizeLimit limit(2000);
        // Declared after the limit and so destroyed before it: whatever the file still does at its
        // end happens under the limit.
        TextFile file;
        InOutCheck(AssignPrn(file));
        InOutCheck(Rewrite(file));
        InOutCheck(Writeln(file, "UNE LIGNE"));
        // Writeln has reported success, so CloseFile is the last chance to learn that the page did
        // not reach the file.
        EXPECT_EQ(errorOf<EInOutError>([&] { InOutCheck(CloseFile(file)); }), writeError);
        // The file counts as closed even though closing it reported an error.
        EXPECT_FALSE(file.isOpen());
    }
    {
        // Many pages: a page is refused while lines are still written.
        FileSizeLimit limit(2000);
        TextFile file;
        InOutCheck(AssignPrn(file));
        InOutCheck(Rewrite(file));
        // Kept outside the loop, which stops at the first failure. The bound of about a hundred
        // pages ends the loop even when no write fails, and the check below then sees "(no
        // error)".
        int result = TextFile::Success;
        for (int i = 0; i < 100 * linesPerPage() && result == TextFile::Success; ++i)
            result = Writeln(file, ShortString::fromQString(repeated("LIGNE PLEINE ", 60)));
        EXPECT_EQ(errorOf<EInOutError>([&] { InOutCheck(result); }), writeError);
        // The failed Writeln left the file open, so closing gives WriteFailed again and not
        // NotOpen.
        EXPECT_EQ(CloseFile(file), TextFile::WriteFailed);
    }
    // Once the printer takes pages again, printing goes as usual.
    printLines({"APRES"});
    EXPECT_EQ(PdfReadBack::lines(pdf), Lines{"APRES"});
}

TEST_F(PrintTest, JobStillOpenIsEndedWithItsFile) {
    {
        // No CloseFile here: the end of the block destroys the file, which must end the job and
        // leave a complete PDF.
        TextFile file;
        InOutCheck(AssignPrn(file));
        InOutCheck(Rewrite(file));
        InOutCheck(Writeln(file, "INTERROMPU"));
    }
    EXPECT_FALSE(Printer().Printing());
    EXPECT_EQ(PdfReadBack::lines(pdf), Lines{"INTERROMPU"});
}
