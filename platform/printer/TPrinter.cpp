#include "TPrinter.h"

#include "platform/core/Exceptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

namespace {

std::unique_ptr<TPrinter>& instance() {
    static std::unique_ptr<TPrinter> printer;
    return printer;
}

// Runs as the QApplication goes, while Qt's printing support is still there.
void destroyPrinter() {
    instance().reset();
}

[[noreturn]] void fail(const QString& message) {
    throw EPrinter(message.toStdString());
}

} // namespace

TPrinter& Printer() {
    std::unique_ptr<TPrinter>& printer = instance();
    if (!printer) {
        printer = std::make_unique<TPrinter>();
        qAddPostRoutine(destroyPrinter);
    }
    return *printer;
}

TPrinter::TPrinter() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrinter::~TPrinter() {
    if (m_painter.isActive())
        m_painter.end();
}

void TPrinter::setFontName(const ShortString& name) {
    if (!name.isEmpty())
        m_fontName = name;
}

void TPrinter::setFontSize(int points) {
    if (points >= 1)
        m_fontSize = points;
}

QFont TPrinter::font() const {
    QFont font(m_fontName.toQString());
    font.setPointSize(m_fontSize);
    return font;
}

void TPrinter::printToFile(const QString& pdfPath) {
    if (Printing())
        fail(QStringLiteral("Une impression est en cours : l'imprimante ne peut pas être changée"));
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(pdfPath);
}

void TPrinter::BeginDoc() {
    if (Printing())
        fail(QStringLiteral("Une impression est déjà en cours"));
    // Qt's PDF engine, asked to begin without a file, stays stuck for every later job: refuse
    // before it is asked.
    if (m_printer->outputFormat() == QPrinter::PdfFormat && m_printer->outputFileName().isEmpty())
        fail(QStringLiteral("Aucune imprimante n'est disponible : choisissez une imprimante ou "
                            "l'impression dans un fichier PDF"));
    if (!m_printer->isValid())
        fail(QStringLiteral("L'imprimante « %1 » n'est pas disponible")
                 .arg(m_printer->printerName()));
    m_printer->setDocName(m_title.toQString());
    m_pageRefused = false;
    if (!m_painter.begin(m_printer.get())) {
        const QString message = openFailure();
        renewPrinter();
        fail(message);
    }
    m_recording = m_printer->copyCount() > 1 && !m_printer->supportsMultipleCopies();
    if (m_recording)
        m_recorded.beginJob();
}

void TPrinter::drawText(const QPointF& at, const QString& text) {
    if (!Printing())
        return;
    if (m_recording) {
        m_recorded.addText(font(), at, text);
        return;
    }
    m_painter.setFont(font());
    m_painter.drawText(at, text);
}

bool TPrinter::NewPage() {
    if (m_recording) {
        m_recorded.startPage();
        return true;
    }
    if (!Printing() || !m_printer->newPage()) {
        m_pageRefused = true;
        return false;
    }
    return true;
}

bool TPrinter::EndDoc() {
    if (!Printing())
        return false;
    if (m_recording && !printRecordedCopies())
        m_pageRefused = true;
    m_recording = false;
    m_recorded = {};
    const bool ended = m_painter.end();
    const bool complete = ended && !m_pageRefused && outputComplete();
    m_pageRefused = false;
    if (!complete)
        renewPrinter();
    return complete;
}

QString TPrinter::openFailure() const {
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("Impossible de créer le fichier d'impression « %1 »")
            .arg(m_printer->outputFileName());
    return QStringLiteral("Impossible d'ouvrir l'imprimante « %1 »").arg(m_printer->printerName());
}

// The recorded pages go to the printer once the job is complete, in the order of the copies.
bool TPrinter::printRecordedCopies() {
    const std::vector<int> order =
        m_recorded.printingOrder(m_printer->copyCount(), m_printer->collateCopies());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && !m_printer->newPage())
            return false;
        m_recorded.drawPage(order[i], m_painter);
    }
    return true;
}

// Qt does not report a PDF file it could not write (a full disk, a file size limit): a complete
// file ends with its end-of-file marker. Only a regular file can be read back.
bool TPrinter::outputComplete() const {
    if (m_printer->outputFormat() != QPrinter::PdfFormat)
        return true;
    const QString path = m_printer->outputFileName();
    if (!QFileInfo(path).isFile())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 32)
        return false;
    file.seek(file.size() - 32);
    return file.read(32).contains("%%EOF");
}

// After a failure Qt's print engine keeps failing: carry the settings over to a new printer.
void TPrinter::renewPrinter() {
    const QPrinter& old = *m_printer;
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (old.outputFormat() == QPrinter::NativeFormat) {
        fresh->setPrinterName(old.printerName());
    } else {
        fresh->setOutputFormat(QPrinter::PdfFormat);
        fresh->setOutputFileName(old.outputFileName());
    }
    fresh->setPageLayout(old.pageLayout());
    fresh->setCopyCount(old.copyCount());
    fresh->setCollateCopies(old.collateCopies());
    fresh->setDuplex(old.duplex());
    fresh->setColorMode(old.colorMode());
    fresh->setPageOrder(old.pageOrder());
    fresh->setDocName(old.docName());
    m_printer = std::move(fresh);
}
