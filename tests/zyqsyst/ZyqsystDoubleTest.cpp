// The double that the programs' tests link in place of ZYQSYST, seen through the programs'
// wrappers.
#include "tests/support/ZyqsystDouble.h"

#include "frame/Zyqsyst.h"

#include <QApplication>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The double's record of calls and its scripted answers are reached through static functions, so
// they outlive a test's fixture object. Each test therefore starts from reset(), or it would count
// calls and get answers left by the one before.
class ZyqsystDoubleTest : public testing::Test {
protected:
    void SetUp() override { ZyqsystDouble::reset(); }
};

TEST_F(ZyqsystDoubleTest, RecordsEveryCallInOrderAndGivesTheDefaults) {
    EXPECT_EQ(zyq::VERSIONETNOM().toUtf8(), "Z.Y.Q. version 2.1");
    EXPECT_EQ(zyq::LECODE("ZYQ2.INI").toUtf8(), "Collège d'essai");
    EXPECT_EQ(zyq::QUELDIR().toUtf8(), std::filesystem::current_path().string() + "/");
    EXPECT_EQ(zyq::NOMBASE().toUtf8(), "Catalogue");
    EXPECT_EQ(zyq::BASEDOC().toUtf8(), "document.dbf");
    EXPECT_EQ(zyq::BASELIVR().toUtf8(), "livres.dbf");
    EXPECT_EQ(zyq::AFFCHOIX(), 1);
    zyq::AFFILOGO();
    zyq::AFFMESSA("Rechercher un livre", "ATTENTION recherche impossible", "Veuillez tapez un mot");
    EXPECT_EQ(zyq::NOMPOLICE("ZYQ2.INI").toUtf8(), "Courier New");
    EXPECT_EQ(zyq::TAILLEPOLICE("ZYQ2.INI"), 10);

    EXPECT_EQ(ZyqsystDouble::operations(),
              (std::vector<std::string>{"VERSIONETNOM", "LECODE", "QUELDIR", "NOMBASE", "BASEDOC",
                                        "BASELIVR", "AFFCHOIX", "AFFILOGO", "AFFMESSA", "NOMPOLICE",
                                        "TAILLEPOLICE"}));
    EXPECT_EQ(ZyqsystDouble::lastCall("AFFMESSA")->utf8Arguments(),
              (std::vector<std::string>{"Rechercher un livre", "ATTENTION recherche impossible",
                                        "Veuillez tapez un mot"}));
    EXPECT_EQ(ZyqsystDouble::lastCall("LECODE")->arguments, std::vector<ShortString>{"ZYQ2.INI"});
    // The first record is VERSIONETNOM, which takes no argument; calls()[0] relies on the order
    // checked above.
    EXPECT_TRUE(ZyqsystDouble::calls()[0].arguments.empty());
    EXPECT_FALSE(ZyqsystDouble::lastCall("BASEDOC")->arguments.size());
    // The windows' operations only record.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(ZyqsystDoubleTest, GivesScriptedAnswersAndRunsHooksInsideTheCall) {
    ZyqsystDouble::setText("BASEDOC", "ancien/document.dbf");
    ZyqsystDouble::setTaillePolice(14);
    ZyqsystDouble::setChoix(0);
    // A count is never negative, so a hook that did not run would leave -1 here and fail the check
    // for 1 below.
    int basedocCalls = -1;
    // The hook runs before AFFCHOIX returns. BASEDOC has been called once by then, hence the 1,
    // and the texts set inside it are the answers that NOMBASE and BASEDOC give afterwards.
    ZyqsystDouble::setHook("AFFCHOIX", [&] {
        basedocCalls = ZyqsystDouble::count("BASEDOC");
        ZyqsystDouble::setText("NOMBASE", "Fonds ancien");
        ZyqsystDouble::setText("BASEDOC", "autre.dbf");
    });

    EXPECT_EQ(zyq::BASEDOC().toUtf8(), "ancien/document.dbf");
    EXPECT_EQ(zyq::TAILLEPOLICE("ZYQ2.INI"), 14);
    EXPECT_EQ(zyq::AFFCHOIX(), 0);
    EXPECT_EQ(basedocCalls, 1);
    EXPECT_EQ(zyq::NOMBASE().toUtf8(), "Fonds ancien");
    EXPECT_EQ(zyq::BASEDOC().toUtf8(), "autre.dbf");
    EXPECT_EQ(ZyqsystDouble::count("BASEDOC"), 2);

    // AFFILOGO exists but returns no text, and BASEDOCS is no operation at all. Throwing keeps a
    // misspelt name in a test from quietly scripting nothing.
    EXPECT_THROW(ZyqsystDouble::setText("AFFILOGO", "x"), std::invalid_argument);
    EXPECT_THROW(ZyqsystDouble::setHook("BASEDOCS", [] {}), std::invalid_argument);

    ZyqsystDouble::reset();
    EXPECT_TRUE(ZyqsystDouble::calls().empty());
    EXPECT_EQ(zyq::BASEDOC().toUtf8(), "document.dbf");
    EXPECT_EQ(zyq::AFFCHOIX(), 1);
    // NOMBASE was called before reset() and not since, so an empty answer shows that the records
    // went too.
    EXPECT_FALSE(ZyqsystDouble::lastCall("NOMBASE").has_value());
}

} // namespace
