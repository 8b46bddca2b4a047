/*
 * Checks how the window background is loaded from Fond.bmp in the current folder and tiled over a
 * form. Each picture is white with one coloured pixel at its top left, so the place of every tile,
 * or the file a picture came from, can be read from single pixels. The fixture makes a temporary
 * folder current, the tests write their pictures there, call loadBackground and, where drawing
 * matters, compare what the form painted.
 */
#include "frame/Background.h"

#include "platform/controls/TApplication.h"
#include "platform/controls/TBitmap.h"
#include "platform/controls/TForm.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QColor Marker(255, 0, 0);
const QColor Paper(255, 255, 255);

// A picture of the given size, white with a top-left pixel of `corner`, written as `name`.
void writeBackground(const QString& folder, int width, int height, const QString& name = "Fond.bmp",
                     const QColor& corner = Marker) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Paper);
    picture.setPixelColor(0, 0, corner);
    // A fatal assertion leaves this helper only, so the calling test goes on after the failure is
    // recorded.
    ASSERT_TRUE(picture.save(folder + "/" + name, "BMP"));
}

} // namespace

class BackgroundTest : public testing::Test {
protected:
    void SetUp() override {
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
    }
    // Runs before the members are destroyed, so the temporary folder is no longer the current one
    // when it is removed.
    void TearDown() override { QDir::setCurrent(m_previous); }

    // The client area of a form 632 x 418 that tiles `background` over it.
    QImage paintedClientArea(const TBitmap* background) {
        TForm form(&m_application);
        form.setClientWidth(632);
        form.setClientHeight(418);
        // The handler holds references to the form and the picture; both live until grab, which
        // makes the form paint itself, has returned.
        form.OnPaint = [&](TObject*) { tileBackground(form, background); };
        form.AfterConstruction();
        return form.widget()->grab().toImage();
    }

    QTemporaryDir m_dir;
    TApplication m_application;

private:
    QString m_previous;
};

TEST_F(BackgroundTest, TilesTheWholeClientAreaColumnAfterColumn) {
    writeBackground(m_dir.path(), 100, 100);
    const auto background = loadBackground();
    ASSERT_NE(background, nullptr);
    const QImage shown = paintedClientArea(background.get());
    int markers = 0;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y)
            if (shown.pixelColor(x, y) == Marker) {
                EXPECT_EQ(x % 100, 0);
                EXPECT_EQ(y % 100, 0);
                ++markers;
            } else {
                // Fatal, unlike the checks above: one misplaced tile would otherwise report
                // thousands of pixels.
                ASSERT_EQ(shown.pixelColor(x, y), Paper) << x << "," << y;
            }
    // Tiles that overlap the right and bottom edges count too: 632 needs seven columns and 418
    // five rows of 100.
    EXPECT_EQ(markers, 7 * 5); // x = 0..600, y = 0..400
}

TEST_F(BackgroundTest, APictureLargerThanTheWindowIsDrawnOnceAtTheCorner) {
    writeBackground(m_dir.path(), 800, 600);
    const auto background = loadBackground();
    const QImage shown = paintedClientArea(background.get());
    EXPECT_EQ(shown.pixelColor(0, 0), Marker);
    EXPECT_EQ(shown.pixelColor(631, 417), Paper);
}

TEST_F(BackgroundTest, NoPictureOrAnEmptyOneDrawsNothing) {
    EXPECT_EQ(loadBackground(), nullptr); // no Fond.bmp
    QFile notABitmap(m_dir.path() + "/Fond.bmp");
    ASSERT_TRUE(notABitmap.open(QIODevice::WriteOnly));
    // Begins like a bitmap but has no valid content, so loading has to fail in the decoder and
    // still give a null pointer.
    notABitmap.write("BM not really a bitmap");
    notABitmap.close();
    EXPECT_EQ(loadBackground(), nullptr);

    const TBitmap empty;
    const QImage plain = paintedClientArea(&empty);
    const QImage none = paintedClientArea(nullptr);
    // An empty picture must paint exactly what no picture paints, the bare form.
    EXPECT_EQ(plain, none);
    EXPECT_NE(none.pixelColor(10, 10), Marker);
}

TEST_F(BackgroundTest, PictureIsFoundWhateverTheCaseOfItsName) {
    const QColor Other(0, 0, 255);
    struct Case {
        const char* folder;
        std::vector<std::pair<QString, QColor>> files;
        QColor loaded;
    };
    // Each case has a folder of its own, so that no file of another case is found. The two names
    // of "both" can stand side by side only on a file system that distinguishes case.
    const std::vector<Case> cases{
        {"upper", {{"FOND.BMP", Marker}}, Marker},
        {"lower", {{"fond.bmp", Marker}}, Marker},
        {"both", {{"FOND.BMP", Other}, {"Fond.bmp", Marker}}, Marker}, // the exact name wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(c.folder));
        const QString folder = m_dir.filePath(c.folder);
        for (const auto& [name, corner] : c.files)
            writeBackground(folder, 10, 10, name, corner);
        QDir::setCurrent(folder);
        const auto background = loadBackground();
        ASSERT_NE(background, nullptr);
        // The corner colour tells which of the files was loaded.
        EXPECT_EQ(background->image().pixelColor(0, 0), c.loaded);
    }
}
