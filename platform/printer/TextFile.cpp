#include "TextFile.h"

#include "TPrinter.h"
#include "platform/core/Exceptions.h"

#include <QFontMetricsF>
#include <QPrinter>

TextFile::~TextFile() {
    if (m_open)
        Printer().EndDoc();
}

int AssignPrn(TextFile& file) {
    if (file.m_open)
        Printer().EndDoc();
    file.m_open = false;
    file.m_assigned = true;
    return TextFile::Success;
}

int Rewrite(TextFile& file) {
    if (!file.m_assigned)
        return TextFile::NotAssigned;
    int result = TextFile::Success;
    if (file.m_open)
        result = CloseFile(file);
    TPrinter& printer = Printer();
    printer.BeginDoc();
    file.m_open = true;
    const QPrinter& device = printer.qtPrinter();
    const QRect area = device.pageLayout().paintRectPixels(device.resolution());
    file.m_pageWidth = area.width();
    file.m_pageHeight = area.height();
    file.m_x = 0;
    file.m_y = 0;
    return result;
}

int Writeln(TextFile& file, const ShortString& line) {
    if (!file.m_open)
        return TextFile::NotOpen;
    TPrinter& printer = Printer();
    if (!printer.Printing())
        return TextFile::WriteFailed;
    const QFontMetricsF metrics(printer.font(), &printer.qtPrinter());
    if (!file.write(line.toQString() + QStringLiteral("\r\n"), metrics))
        return TextFile::WriteFailed;
    return TextFile::Success;
}

int CloseFile(TextFile& file) {
    if (!file.m_open)
        return TextFile::NotOpen;
    file.m_open = false;
    return Printer().EndDoc() ? TextFile::Success : TextFile::WriteFailed;
}

void InOutCheck(int result) {
    switch (result) {
    case TextFile::Success:
        return;
    case TextFile::WriteFailed:
        throw EInOutError("Erreur d'écriture sur l'imprimante (erreur d'entrée-sortie 101)");
    case TextFile::NotAssigned:
        throw EInOutError("Le fichier d'impression n'est relié à aucune imprimante (erreur "
                          "d'entrée-sortie 102)");
    case TextFile::NotOpen:
        throw EInOutError("Le fichier d'impression n'est pas ouvert (erreur d'entrée-sortie 103)");
    default:
        throw EInOutError("Erreur d'entrée-sortie " + std::to_string(result));
    }
}

bool TextFile::write(const QString& text, const QFontMetricsF& metrics) {
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
            continue;
        if (!drawRun(text.mid(start, i - start), metrics))
            return false;
        if (i < text.size()) {
            if (text[i] == u'\r')
                m_x = 0;
            else
                newLine(metrics);
        }
        start = i + 1;
    }
    return true;
}

// Draws text that holds no line end, breaking it where the printable width ends.
bool TextFile::drawRun(QString run, const QFontMetricsF& metrics) {
    while (!run.isEmpty()) {
        if (!fitPage(metrics))
            return false;
        // The longest beginning of the run that fits in what is left of the line.
        const qreal room = m_pageWidth - m_x;
        qsizetype fits = 0;
        qsizetype tooLong = run.size() + 1;
        while (tooLong - fits > 1) {
            const qsizetype middle = (fits + tooLong) / 2;
            if (metrics.horizontalAdvance(run.left(middle)) <= room)
                fits = middle;
            else
                tooLong = middle;
        }
        if (fits == 0) {
            if (m_x > 0) {
                newLine(metrics);
                continue;
            }
            fits = 1; // not even one character fits a whole line: it goes alone
        }
        const QString piece = run.left(fits);
        Printer().drawText(QPointF(m_x, m_y + metrics.ascent()), piece);
        m_x += metrics.horizontalAdvance(piece);
        run.remove(0, fits);
        if (!run.isEmpty())
            newLine(metrics);
    }
    return true;
}

// Starts the next page when the coming line would pass the bottom of this one. A page is only
// started for something to print on it, so a listing that fills its last page exactly does not
// add an empty one.
bool TextFile::fitPage(const QFontMetricsF& metrics) {
    if (m_y <= 0 || m_y + metrics.lineSpacing() <= m_pageHeight)
        return true;
    if (!Printer().NewPage())
        return false;
    m_y = 0;
    return true;
}

void TextFile::newLine(const QFontMetricsF& metrics) {
    m_x = 0;
    m_y += metrics.lineSpacing();
}
