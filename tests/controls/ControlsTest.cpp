// The controls one by one: their class tree, fonts, bitmaps, and what each shows and does.
#include "GuiTest.h"
#include "platform/controls/TBalloonHint.h"
#include "platform/controls/TBitBtn.h"
#include "platform/controls/TBitmap.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TDBGrid.h"
#include "platform/controls/TEdit.h"
#include "platform/controls/TLEDRadioButton.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TRadioGroup.h"
#include "platform/controls/TRxClock.h"
#include "platform/controls/TRxDBGrid.h"
#include "platform/controls/TRxLabel.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/core/Exceptions.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Whether the component is of class T or of a class derived from it.
template <class T> bool is(TComponent* component) {
    return dynamic_cast<T*>(component) != nullptr;
}

// Types the text key by key. QTest::keyClicks takes only ASCII: the other characters come as the
// keyboard sends them, a key event carrying the character (both halves of a surrogate pair).
void typeText(QWidget* widget, const QString& text) {
    // The index counts UTF-16 units, not characters. For "😀" two units are taken and the index
    // moves one further, so that the loop does not send the low half again by itself.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 0x80) {
            QTest::keyClicks(widget, QString(text[i]));
            continue;
        }
        const QString character = text.mid(i, text[i].isHighSurrogate() ? 2 : 1);
        i += character.size() - 1;
        // The key code is unknown because no key constant stands for the character; the receiving
        // widget reads the event's text instead.
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

} // namespace

// The recolouring walks the form by class: these relations decide which rows apply.
TEST(ClassTree, ClassTestsFollowTheComponentLibrarysTree) {
    // Declared first, so it is destroyed last, after the components that were given it as owner.
    TComponent owner(nullptr);
    TRxLabel rxLabel(&owner);
    TLabel label(&owner);
    TRxClock clock(&owner);
    TPanel panel(&owner);
    TRxDBGrid rxGrid(&owner);
    TDBGrid grid(&owner);
    TRadioGroup radioGroup(&owner);
    TLEDRadioButton led(&owner);
    TEdit edit(&owner);
    TBitBtn bitBtn(&owner);
    TSpeedButton speedButton(&owner);
    TForm form(&owner);
    TBalloonHint balloon(&owner);

    // A test for TLabel does not catch a TRxLabel, though both are labels; code that walks the
    // form must ask for each class separately. The clock is likewise a TCustomPanel but not a
    // TPanel.
    EXPECT_FALSE(is<TLabel>(&rxLabel));
    EXPECT_TRUE(is<TGraphicControl>(&rxLabel));
    EXPECT_TRUE(is<TRxCustomLabel>(&rxLabel));
    EXPECT_TRUE(is<TCustomLabel>(&label));
    EXPECT_FALSE(is<TRxLabel>(&label));
    EXPECT_FALSE(is<TPanel>(&clock));
    EXPECT_TRUE(is<TCustomPanel>(&clock));
    EXPECT_TRUE(is<TCustomPanel>(&panel));
    EXPECT_FALSE(is<TRxClock>(&panel));
    EXPECT_TRUE(is<TDBGrid>(&rxGrid));
    EXPECT_FALSE(is<TRxDBGrid>(&grid));
    EXPECT_TRUE(is<TCustomGrid>(&grid));
    EXPECT_TRUE(is<TCustomGroupBox>(&radioGroup));
    EXPECT_FALSE(is<TRadioGroup>(&led));
    EXPECT_TRUE(is<TCustomControl>(&led));
    EXPECT_TRUE(is<TWinControl>(&edit));
    EXPECT_TRUE(is<TButton>(&bitBtn));
    // Unlike TBitBtn, the speed button is not a windowed control, so code that selects by
    // TWinControl or TButton passes it by.
    EXPECT_FALSE(is<TWinControl>(&speedButton));
    EXPECT_TRUE(is<TScrollingWinControl>(&form));
    // The balloon is a component but no control: it has no place on the form and no colour to be
    // reached through TControl.
    EXPECT_FALSE(is<TControl>(&balloon));
    EXPECT_EQ(owner.ComponentCount(), 13);
}

// The platform's heights are character heights without leading: Qt's pixel sizes.
TEST(Font, HeightsMapToPixelSizesAndArialToLiberationSans) {
    struct Case {
        int height;
        int pixels;
        int points;
    };
    // Points are pixels × 72 / 96, rounded to the nearest: 11 gives 8.25, so 8, and 13 gives 9.75,
    // so 10.
    for (const Case& c : {Case{-11, 11, 8}, Case{-13, 13, 10}, Case{-16, 16, 12}, Case{-19, 19, 14},
                          Case{-27, 27, 20}}) {
        TFont font;
        font.setName("Arial");
        font.setHeight(c.height);
        const QFont shown = font.toQFont();
        EXPECT_EQ(shown.pixelSize(), c.pixels) << c.height;
        EXPECT_EQ(font.Size(), c.points) << c.height;
        // QFontInfo tells which font is really used after substitution, so this line needs
        // Liberation Sans to be installed.
        EXPECT_EQ(QFontInfo(shown).family(), "Liberation Sans");
    }
    // A positive height is the whole character cell.
    TFont cell;
    cell.setName("Arial");
    cell.setHeight(20);
    // One pixel of tolerance is left, as the font can only take whole pixel sizes and may not fill
    // the cell exactly.
    EXPECT_NEAR(QFontMetrics(cell.toQFont()).height(), 20, 1);

    TFont styled;
    styled.setStyle({fsBold, fsItalic});
    EXPECT_TRUE(styled.toQFont().bold());
    EXPECT_TRUE(styled.toQFont().italic());
    EXPECT_FALSE(styled.toQFont().underline());
}

// Until a control is given a font of its own it shows its parent's, and follows it.
TEST_F(GuiTest, ControlsTakeTheirParentsFontUntilGivenTheirOwn) {
    arial(form->Font(), clMaroon, -16);
    // The label sits inside the panel, so its font has to come down two levels from the form.
    auto* panel = add<TPanel>("Panel1", 0, 0, 100, 40);
    auto* label = add<TLabel>("Label1", 0, 0, 50, 20, panel);
    auto* edit = add<TEdit>("motrecherche", 0, 50, 100, 24);
    // Writing to the edit's font is enough to detach it from its parent, as the ParentFont check
    // at the end shows.
    arial(edit->Font(), clBlack, -13);
    EXPECT_EQ(label->Font().Height(), -16);
    EXPECT_EQ(label->Font().Color(), clMaroon);

    // A later change on the form reaches the panel and the label inside it, but not the edit,
    // which keeps -13.
    form->Font().setHeight(-19);
    EXPECT_EQ(panel->Font().Height(), -19);
    EXPECT_EQ(label->Font().Height(), -19);
    EXPECT_EQ(edit->Font().Height(), -13);
    EXPECT_FALSE(edit->ParentFont());
}

class BitmapTest : public testing::Test {
protected:
    QString file(const char* name) const { return folder.filePath(name); }
    // The file is closed when the helper returns, so its bytes are complete before a bitmap loads
    // it. A failed ASSERT leaves the helper, not the test.
    void write(const char* name, const QByteArray& bytes) const {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QTemporaryDir folder;
};

TEST_F(BitmapTest, LoadsAWindowsBitmap) {
    QImage picture(37, 21, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    ASSERT_TRUE(picture.save(file("Fond.bmp"), "BMP"));
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    bitmap.LoadFromFile(ShortString::fromQString(file("Fond.bmp")));
    EXPECT_EQ(bitmap.Width(), 37);
    EXPECT_EQ(bitmap.Height(), 21);
    EXPECT_EQ(bitmap.image().pixelColor(5, 5), QColor(10, 20, 30));

    // Drawn opaque, as the window system draws bitmaps, whatever alpha the file carries.
    QImage seeThrough(4, 4, QImage::Format_ARGB32);
    // Alpha 0 makes every pixel fully transparent, so a loader that respected it would show
    // nothing at all.
    seeThrough.fill(QColor(200, 100, 50, 0));
    ASSERT_TRUE(seeThrough.save(file("alpha.bmp"), "BMP"));
    // Loads into the bitmap that already holds the first picture, which is replaced.
    bitmap.LoadFromFile(ShortString::fromQString(file("alpha.bmp")));
    EXPECT_FALSE(bitmap.image().hasAlphaChannel());
    EXPECT_EQ(bitmap.image().pixelColor(1, 1).alpha(), 255);
}

TEST_F(BitmapTest, EveryFailureRaisesAFrenchErrorAndKeepsTheBitmap) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(file("picture.png"), "PNG"));
    // A PNG under a .bmp name: the contents must decide, not the extension.
    QFile::copy(file("picture.png"), file("png.bmp"));
    ASSERT_TRUE(picture.save(file("whole.bmp"), "BMP"));
    QFile whole(file("whole.bmp"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // A Windows bitmap starts with a 14-byte file header and, in the usual format, a 40-byte
    // information header, 54 bytes together. Forty bytes therefore stop inside the headers, before
    // any pixel.
    write("cut.bmp", whole.read(40));
    write("empty.bmp", {});

    // Starts with a picture of 3 by 2 pixels, so that the width checked at the end proves that
    // none of the four failures touched it. Its pixels are never set, hence only the size is
    // compared.
    TBitmap bitmap = TBitmap::fromImage(QImage(3, 2, QImage::Format_RGB32));
    // A missing file raises an input/output error, whereas a file that can be read but holds no
    // bitmap raises EInvalidOperation.
    EXPECT_THROW(bitmap.LoadFromFile(ShortString::fromQString(file("absent.bmp"))), EInOutError);
    for (const char* bad : {"png.bmp", "cut.bmp", "empty.bmp"}) {
        // The try block lets the message be checked as well as the class. An exception of another
        // type is not caught here and fails the test.
        try {
            bitmap.LoadFromFile(ShortString::fromQString(file(bad)));
            ADD_FAILURE() << bad << " was taken for a bitmap";
        } catch (const EInvalidOperation& error) {
            EXPECT_NE(error.message().find("n'est pas une image bitmap valide"), std::string::npos);
        }
    }
    EXPECT_EQ(bitmap.Width(), 3);
}

// An upper-casing search box on the shown form, with the focus.
static QLineEdit* focusedUpperCaseBox(TEdit* edit) {
    edit->setCharCase(ecUpperCase);
    // The edit's widget must be a QLineEdit, as the result of the cast is used without a check.
    // Call this once the form is shown, or the box cannot really take the focus.
    auto* box = qobject_cast<QLineEdit*>(edit->widget());
    box->setFocus();
    return box;
}

// Typed letters become capitals as they enter the box, accented ones too; the program's own
// writes are upper-cased the same way.
TEST_F(GuiTest, UpperCaseEditTurnsEveryLetterIntoACapital) {
    auto* edit = add<TEdit>("motrecherche", 8, 96, 145, 24);
    showForm();
    QLineEdit* box = focusedUpperCaseBox(edit);
    // œ and ÿ are the telling letters here: their capitals Œ and Ÿ lie outside Latin-1, so a
    // conversion limited to that range would miss them.
    typeText(box, QString::fromUtf8("école à Noël, œuvre ÿ 1"));
    EXPECT_EQ(edit->Text(), ShortString::fromUtf8("ÉCOLE À NOËL, ŒUVRE Ÿ 1"));

    edit->setText(ShortString::fromUtf8("déjà vu"));
    EXPECT_EQ(edit->Text(), ShortString::fromUtf8("DÉJÀ VU"));
}

// A character the code page cannot hold could match nothing: the box refuses it, typed or
// pasted, and a paste holding one inserts nothing at all. The code page's own letters go in.
TEST_F(GuiTest, TheEditBoxRefusesCharactersOutsideTheCodePage) {
    auto* edit = add<TEdit>("motrecherche", 8, 96, 145, 24);
    showForm();
    QLineEdit* box = focusedUpperCaseBox(edit);
    // Something must already be in the box, so that a refusal is seen to keep the earlier text and
    // not just to leave the box empty.
    typeText(box, "EAU");

    // The emoji arrives as two UTF-16 halves in a single key event, and neither half may slip in.
    for (const char* refused : {"☃", "😀", "Ω"}) {
        typeText(box, QString::fromUtf8(refused));
        EXPECT_EQ(box->text().toStdString(), "EAU") << "typed " << refused;
    }
    // Letters that would be accepted alone stand beside the refused ones: "a☃b" must not leave
    // "AB" behind.
    for (const char* refused : {"☃", "a☃b", "x😀", "é Ω"}) {
        QApplication::clipboard()->setText(QString::fromUtf8(refused));
        box->paste();
        EXPECT_EQ(box->text().toStdString(), "EAU") << "pasted " << refused;
    }

    typeText(box, QString::fromUtf8(" é œ"));
    // The question mark is pasted as an ordinary character and must be accepted. The euro sign
    // belongs to the code page, unlike the omega refused above.
    QApplication::clipboard()->setText(QString::fromUtf8(" 5 € ?"));
    box->paste();
    EXPECT_EQ(edit->Text(), ShortString::fromUtf8("EAU É Œ 5 € ?"));
}

TEST(EditCase, LettersWithoutTheOtherCaseInTheCodePageStay) {
    struct Case {
        const char* text;
        TEditCharCase charCase;
        const char* cased;
    };
    // The capital of ß is the pair SS, which would change the length, and the capital of µ is a
    // Greek letter that the code page does not hold, so both stay as they are.
    for (const Case& c :
         {Case{"straße µ", ecUpperCase, "STRAßE µ"}, Case{"ÉCOLE Œ", ecLowerCase, "école œ"},
          Case{"Mixte é", ecNormal, "Mixte é"}})
        EXPECT_EQ(TCustomEdit::applyCase(QString::fromUtf8(c.text), c.charCase),
                  QString::fromUtf8(c.cased))
            << c.text;
}

// Three radio buttons in a row and an edit box that comes first in the tab order. The first button
// starts checked, which gives every test the state "100/100".
class LedGroupTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        const char* names[] = {"Theme1", "Theme2", "Theme3"};
        for (int i = 0; i < 3; ++i) {
            leds[i] = add<TLEDRadioButton>(names[i], 20 + 120 * i, 80, 110, 17);
            leds[i]->setCaption(names[i]);
        }
        edit = add<TEdit>("motrecherche", 8, 20, 100, 24);
        edit->setTabOrder(0);
        leds[0]->setChecked(true);
    }
    // Which buttons are checked and which are tab stops, as "100/100".
    std::string state() const {
        std::string checked, stops;
        for (const TLEDRadioButton* led : leds) {
            checked += led->Checked() ? '1' : '0';
            stops += led->TabStop() ? '1' : '0';
        }
        return checked + "/" + stops;
    }
    TLEDRadioButton* leds[3];
    TEdit* edit;
};

TEST_F(LedGroupTest, OneCheckedAtATimeByProgramMouseAndKeyboard) {
    showForm();
    EXPECT_EQ(state(), "100/100");
    leds[2]->setChecked(true);
    EXPECT_EQ(state(), "001/001");

    // A click does three things together: it checks the button, unchecks the previous one and
    // takes the focus.
    QTest::mouseClick(leds[1]->widget(), Qt::LeftButton);
    EXPECT_EQ(state(), "010/010");
    EXPECT_TRUE(leds[1]->Focused());

    // The arrow keys move the focus and the check mark as one; Right goes from the second button
    // to the third.
    QTest::keyClick(leds[1]->widget(), Qt::Key_Right);
    EXPECT_EQ(state(), "001/001");
    EXPECT_TRUE(leds[2]->Focused());
    QTest::keyClick(leds[2]->widget(), Qt::Key_Right); // round to the first
    EXPECT_EQ(state(), "100/100");
    // Up steps backwards, so from the first button it goes round to the last.
    QTest::keyClick(leds[0]->widget(), Qt::Key_Up);
    EXPECT_EQ(state(), "001/001");

    leds[0]->SetFocus();
    // The third button was the checked one, so "100/100" shows that both the mark and the tab stop
    // have come back to the first.
    QTest::keyClick(leds[0]->widget(), Qt::Key_Space);
    EXPECT_EQ(state(), "100/100");
}

TEST_F(LedGroupTest, TabReachesOnlyTheCheckedButton) {
    // The middle button is checked so that an unchecked one lies on either side: the first Tab has
    // to skip the left one and the second Tab the right one, coming round to the edit box.
    leds[1]->setChecked(true);
    showForm();
    edit->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(leds[1]->Focused());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(edit->Focused());
}

TEST_F(LedGroupTest, LitAndUnlitColoursShow) {
    for (TLEDRadioButton* led : leds) {
        led->setLitColor(clRed);
        led->setUnlitColor(clBlue);
        led->setColor(clWhite);
    }
    showForm();
    const QImage lit = look(*leds[0]);
    // Only the first button is checked by the fixture, so the second one shows the unlit colour.
    const QImage unlit = look(*leds[1]);
    const QPoint centre = leds[0]->ledRect().center() + QPoint(2, 2); // off the highlight
    // The lit lamp is compared by range because its colour is shaded around the highlight; the
    // unlit one must match exactly.
    EXPECT_GT(lit.pixelColor(centre).red(), 200);
    EXPECT_LT(lit.pixelColor(centre).blue(), 100);
    EXPECT_EQ(unlit.pixelColor(leds[1]->ledRect().center()), QColor(0, 0, 255));
    // A pixel near the top right corner, away from the lamp, shows the control's own background.
    EXPECT_EQ(unlit.pixelColor(leds[1]->Width() - 2, 1), QColor(255, 255, 255));
}

TEST_F(GuiTest, ClockShowsBothFacesAndClicks) {
    auto* clock = add<TRxClock>("Clock", 10, 10, 57, 41);
    clock->setColor(clWhite);
    clock->setBevelInner(bvNone);
    clock->setBevelOuter(bvNone);
    arial(clock->Font(), clBlack, -13, {fsBold});
    clock->setShowSeconds(false);
    int clicks = 0;
    clock->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, clock);
        ++clicks;
    };
    showForm();

    EXPECT_EQ(clock->ShowMode(), scDigital);
    EXPECT_EQ(clock->digitalText(QTime(9, 5, 30)), "09:05");
    // With the seconds hidden, the time shown is cut to the whole minute.
    EXPECT_EQ(clock->shownTime().second(), 0);
    const QImage digital = look(*clock);
    clock->setShowMode(scAnalog);
    const QImage analog = look(*clock);
    EXPECT_NE(digital, analog);
    clock->setShowMode(scDigital);
    // Only the sizes are compared, because the minute may have turned between the two digital
    // pictures.
    EXPECT_EQ(look(*clock).size(), digital.size());

    // Its own timer wakes it within the minute.
    const auto timers = clock->widget()->findChildren<QTimer*>();
    // Exactly one timer must exist, as the checks below follow that same object when the display
    // changes.
    ASSERT_EQ(timers.size(), 1);
    EXPECT_TRUE(timers.first()->isActive());
    // The next tick is due at the latest in one minute; the extra 100 milliseconds allow for timer
    // rounding.
    EXPECT_LE(timers.first()->remainingTime(), 60100);

    QTest::mouseClick(clock->widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    clock->setShowSeconds(true);
    EXPECT_EQ(clock->digitalText(QTime(9, 5, 30)), "09:05:30");
    // Switching the seconds on must set the running timer again at once. If it kept its old delay,
    // the seconds could stand still for up to a minute.
    EXPECT_LE(timers.first()->remainingTime(), 1100);
}

// Transparent labels show what the form painted around their letters; a shadowed label draws
// its shadow beside its text.
TEST_F(GuiTest, LabelsDrawOverTheFormAndShadowsShow) {
    form->OnPaint = [this](TObject*) {
        QImage tile(10, 10, QImage::Format_RGB32);
        tile.fill(QColor(0, 200, 0));
        const TBitmap bitmap = TBitmap::fromImage(tile);
        // The step equals the tile's size of 10 pixels, so the tiles cover the form without gaps
        // and every uncovered point is the same green.
        for (int x = 0; x < form->Width(); x += 10)
            for (int y = 0; y < form->Height(); y += 10)
                form->Canvas().Draw(x, y, bitmap);
    };
    auto* plain = add<TLabel>("Label1", 10, 10, 200, 30);
    // Automatic sizing is off so that the label keeps its 200 by 30 pixels; the corner (199, 29)
    // checked below then lies inside it and beyond the text.
    plain->setAutoSize(false);
    plain->setTransparent(true);
    plain->setCaption("Mot à rechercher");
    arial(plain->Font(), clBlack, -16, {fsBold});
    auto* opaque = add<TLabel>("Label2", 10, 50, 200, 30);
    opaque->setAutoSize(false);
    opaque->setColor(clWhite);
    opaque->setCaption("x");
    auto* shadowed = add<TRxLabel>("RxLabel1", 10, 90, 300, 40);
    shadowed->setAutoSize(false);
    shadowed->setTransparent(true);
    shadowed->setCaption("RECHERCHER");
    arial(shadowed->Font(), clMaroon, -27, {fsBold});
    shadowed->setShadowColor(clYellow);
    shadowed->setShadowSize(2);
    shadowed->setShadowPos(spRightTop);
    showForm();

    const QImage plainLook = look(*plain);
    EXPECT_EQ(plainLook.pixelColor(199, 29), QColor(0, 200, 0));
    int black = 0;
    for (int y = 0; y < plainLook.height(); ++y)
        for (int x = 0; x < plainLook.width(); ++x)
            black += plainLook.pixelColor(x, y) == QColor(0, 0, 0);
    // Smoothed letter edges are not pure black, so only the solid cores of the strokes are counted
    // and a low threshold is enough.
    EXPECT_GT(black, 50);
    EXPECT_EQ(look(*opaque).pixelColor(199, 29), QColor(255, 255, 255));

    const QImage shadowLook = look(*shadowed);
    int yellow = 0, maroon = 0;
    for (int y = 0; y < shadowLook.height(); ++y)
        for (int x = 0; x < shadowLook.width(); ++x) {
            const QColor c = shadowLook.pixelColor(x, y);
            yellow += c == QColor(255, 255, 0);
            maroon += c == QColor(128, 0, 0);
        }
    // The shadow is yellow and the letters maroon (128, 0, 0). Finding enough of both shows that
    // the text does not hide its shadow completely.
    EXPECT_GT(yellow, 20);
    EXPECT_GT(maroon, 20);
    // The far corner still shows the form's green, so the shadow does not make the label opaque.
    EXPECT_EQ(shadowLook.pixelColor(299, 39), QColor(0, 200, 0));
}

// While the form is built its settings apply as a whole, whatever their order: a label whose
// AutoSize is switched off after its caption keeps its designed bounds. Once built, an auto-sized
// label fits its text and follows it.
TEST_F(GuiTest, AutoSizedLabelsFitTheirTextOnceTheFormIsBuilt) {
    auto* fixed = add<TRxLabel>("Nom", 208, 0, 372, 41);
    fixed->setCaption("Le nom de l'école");
    arial(fixed->Font(), clMaroon, -19, {fsBold});
    // Comes after the caption and the font on purpose: had the label resized at either of those
    // settings, its designed width of 372 would already be lost.
    fixed->setAutoSize(false);
    auto* label = add<TLabel>("Label1", 10, 10, 5, 5);
    arial(label->Font(), clBlack, -16);
    label->setCaption("Les thèmes");
    // The form is still being built, so the caption has not changed the width yet.
    EXPECT_EQ(label->Width(), 5);
    // Marks the end of building. From here on, labels with automatic sizing measure their text.
    form->AfterConstruction();

    EXPECT_EQ(fixed->Width(), 372);
    EXPECT_EQ(fixed->Height(), 41);
    fixed->setCaption(ShortString::fromUtf8("Collège Les Tilleuls"));
    EXPECT_EQ(fixed->Width(), 372);
    const QFontMetrics metrics(label->Font().toQFont());
    EXPECT_EQ(label->Width(), metrics.horizontalAdvance("Les thèmes"));
    EXPECT_EQ(label->Height(), metrics.height());
    // The left edge stays where it was; the label grows to the right.
    EXPECT_EQ(label->Left(), 10);
    // A shorter text has to shrink the label again, not only a longer one widen it.
    label->setCaption("Mot");
    EXPECT_EQ(label->Width(), metrics.horizontalAdvance("Mot"));
}

// A glyph holds the normal and the disabled image side by side; the buttons show one of them
// and no caption.
TEST_F(GuiTest, ButtonsShowTheirGlyphForTheirState) {
    // The left 16 columns are blue for the normal state and the right 16 are gray for the disabled
    // one. With two glyphs, each image is 32 / 2 = 16 pixels wide.
    QImage picture(32, 16, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x)
            picture.setPixelColor(x, y, Qt::gray);
    auto* speed = add<TSpeedButton>("SpeedButton1", 10, 10, 25, 25);
    speed->setGlyph(TBitmap::fromImage(picture));
    speed->setNumGlyphs(2);
    auto* bit = add<TBitBtn>("BitBtn1", 50, 10, 25, 25);
    bit->setGlyph(TBitmap::fromImage(picture));
    bit->setNumGlyphs(2);
    int clicks = 0;
    speed->OnClick = bit->OnClick = [&](TObject*) { ++clicks; };
    showForm();

    EXPECT_EQ(speed->shownGlyph().size(), QSize(16, 16));
    EXPECT_EQ(speed->shownGlyph().pixelColor(3, 3), QColor(Qt::blue));
    // A 16-pixel glyph centred in a 25-pixel button starts at about 4 and ends at about 20, so
    // (12, 12) falls inside it.
    EXPECT_EQ(look(*speed).pixelColor(12, 12), QColor(Qt::blue));
    EXPECT_EQ(look(*bit).pixelColor(12, 12), QColor(Qt::blue));
    QTest::mouseClick(speed->widget(), Qt::LeftButton);
    QTest::mouseClick(bit->widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);

    // Disabling must switch the picture at once to the second half of the same glyph, with no new
    // assignment.
    speed->setEnabled(false);
    bit->setEnabled(false);
    EXPECT_EQ(speed->shownGlyph().pixelColor(3, 3), QColor(Qt::gray));
    EXPECT_EQ(look(*speed).pixelColor(12, 12), QColor(Qt::gray));
    EXPECT_EQ(look(*bit).pixelColor(12, 12), QColor(Qt::gray));
    QTest::mouseClick(speed->widget(), Qt::LeftButton);
    // The count stays at 2: a disabled button ignores the mouse.
    EXPECT_EQ(clicks, 2);
}

// A focused push button is pressed by Return, the keypad's Enter and Space; Enter in an edit box
// presses no button.
TEST_F(GuiTest, AFocusedButtonTakesEnterAndSpace) {
    auto* edit = add<TEdit>("motrecherche", 8, 8, 100, 24);
    auto* button = add<TButton>("Button1", 120, 8, 75, 25);
    auto* bit = add<TBitBtn>("Recherchemot", 200, 8, 25, 25);
    int clicks = 0;
    button->OnClick = bit->OnClick = [&](TObject*) { ++clicks; };
    showForm();

    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // The list's type is written out because the two pointers have different classes, from which
    // no common element type could be deduced.
    for (TButtonControl* pressed : std::initializer_list<TButtonControl*>{button, bit})
        for (const Press& press :
             {Press{Qt::Key_Return, Qt::NoModifier}, Press{Qt::Key_Enter, Qt::KeypadModifier},
              Press{Qt::Key_Space, Qt::NoModifier}}) {
            pressed->SetFocus();
            // The count starts again for every key, so a key that pressed a button twice could not
            // make up for one that did nothing.
            clicks = 0;
            QTest::keyClick(pressed->widget(), press.key, press.modifiers);
            EXPECT_EQ(clicks, 1) << pressed->Name() << " " << press.key;
        }

    clicks = 0;
    edit->SetFocus();
    QTest::keyClicks(edit->widget(), "EAU");
    QTest::keyClick(edit->widget(), Qt::Key_Return);
    QTest::keyClick(edit->widget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 0);
    // Return and Enter must also leave no trace in the box's text.
    EXPECT_EQ(edit->Text(), ShortString("EAU"));
}

// One button has its hint switched on by itself, while the other, though it has a hint text,
// follows the form, which shows none at first. The balloon starts inactive, and each test that
// needs it switches it on.
class BalloonTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        balloon = new TBalloonHint(form.get());
        balloon->setName("BalloonHint1");
        button = add<TSpeedButton>("SpeedButton2", 100, 100, 25, 25);
        button->setHint("Quitter");
        button->setShowHint(true);
        button->setParentShowHint(false);
        silent = add<TSpeedButton>("SpeedButton3", 200, 100, 25, 25);
        silent->setHint("A propos");
    }
    // Asks for the control's hint as the mouse resting on it does.
    void hover(TControl* control, const QPoint& at) {
        // The event carries the point twice, in the control's coordinates and in the screen's. It
        // is sent directly, so the balloon can be looked for as soon as this returns, without
        // waiting for the hover delay.
        QHelpEvent event(QEvent::ToolTip, at, control->widget()->mapToGlobal(at));
        QApplication::sendEvent(control->widget(), &event);
    }
    // A balloon window that exists but is hidden counts as none, so a null result means that
    // nothing is on the screen.
    static QWidget* balloonWindow() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "BalloonHintWindow" && window->isVisible())
                return window;
        return nullptr;
    }
    TBalloonHint* balloon;
    TSpeedButton* button;
    TSpeedButton* silent;
};

TEST_F(BalloonTest, HintsShowInABalloonBelowRightOfThePointer) {
    balloon->setActive(true);
    showForm();
    const QPoint pointer = button->widget()->mapToGlobal(QPoint(5, 5));
    hover(button, QPoint(5, 5));
    QWidget* window = balloonWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_GE(window->x(), pointer.x());
    EXPECT_GT(window->y(), pointer.y());
    EXPECT_LE(window->width(), window->screen()->geometry().width() / 4);

    const QImage shown = window->grab().toImage();
    // The body in the hint colour, framed, with its shadow 8 pixels down and right.
    EXPECT_EQ(shown.pixelColor(shown.width() / 2 - 4, 2), QColor(255, 255, 128));
    // Three pixels from the bottom falls within the last 8 rows, where only the shadow is drawn.
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() - 3), QColor(128, 128, 128));
    EXPECT_EQ(window->font().pixelSize(), 11);

    // Any key press on the form takes the balloon away.
    QTest::keyClick(form->widget(), Qt::Key_A);
    EXPECT_EQ(balloonWindow(), nullptr);
}

TEST_F(BalloonTest, OnlyControlsShowingTheirHintHaveOne) {
    balloon->setActive(true);
    showForm();
    hover(silent, QPoint(5, 5));
    EXPECT_EQ(balloonWindow(), nullptr);
    // The plain tooltip is empty as well, so the hint cannot come up by the other way either.
    EXPECT_TRUE(silent->widget()->toolTip().isEmpty());
    EXPECT_EQ(button->widget()->toolTip(), "Quitter");

    // A control left to its parent's setting shows its hint when the parent shows hints.
    form->setShowHint(true);
    EXPECT_EQ(silent->widget()->toolTip(), "A propos");
    // The button has a setting of its own, which wins over the form's: its hint goes although the
    // form now shows hints.
    button->setShowHint(false);
    EXPECT_TRUE(button->widget()->toolTip().isEmpty());
}

TEST_F(BalloonTest, LongHintsWrapWithinAQuarterOfTheScreen) {
    balloon->setActive(true);
    // The run of 200 letters has no blank to break at and is far wider than the limit, so the
    // wrapping has to split inside a word.
    button->setHint(ShortString::fromUtf8(std::string(40, 'x') + " " + std::string(200, 'y') +
                                          " fin de la bulle"));
    showForm();
    hover(button, QPoint(5, 5));
    QWidget* window = balloonWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_LE(window->width(), window->screen()->geometry().width() / 4);
    // More than three lines of height shows that the text was wrapped and not simply cut at the
    // limit.
    EXPECT_GT(window->height(), 3 * window->fontMetrics().height());
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        // Returning false passes the event on, so the widget still paints itself.
        return false;
    }
};

// The caret's blink repaints the box but changes nothing in it: the balloon stays over the box
// as it stays over a button, and goes when the box's text changes.
TEST_F(BalloonTest, ABalloonStaysThroughTheCaretsBlinkAndGoesWhenTheTextChanges) {
    auto* edit = add<TEdit>("motrecherche", 8, 8, 145, 24);
    edit->setHint("Le mot ou quelques lettres");
    edit->setShowHint(true);
    balloon->setActive(true);
    // Without this behaviour the balloon would ignore repaints altogether, and staying visible
    // through the blink would prove nothing.
    ASSERT_TRUE(balloon->Behavior().contains(bbHideOnPaint));
    showForm();
    edit->SetFocus();
    PaintCounter repaints;
    // Installed after the form is shown, so that the paints made while showing it are not counted.
    edit->widget()->installEventFilter(&repaints);
    hover(edit, QPoint(5, 5));
    ASSERT_NE(balloonWindow(), nullptr);

    // The flash time covers a full cycle, the caret going and coming back, hence at least two
    // repaints.
    QTest::qWait(QApplication::cursorFlashTime() + 100); // two blinks and a little more
    EXPECT_GE(repaints.paints, 2);
    EXPECT_NE(balloonWindow(), nullptr);

    // The balloon must go during the call itself, as no events are processed before the check.
    edit->setText("EAU");
    EXPECT_EQ(balloonWindow(), nullptr);
}

TEST_F(BalloonTest, AnInactiveBalloonLeavesThePlainHints) {
    // The balloon is never activated here, so a hint request must not open its window.
    showForm();
    hover(button, QPoint(5, 5));
    EXPECT_EQ(balloonWindow(), nullptr);
}
