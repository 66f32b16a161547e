// Turns the user manual's text (Markdown, with its pictures beside it) into the PDF that
// Help opens, with Qt's own document and PDF writer.
//
//   orvex-manual SOURCE.md OUTPUT.pdf
//
// The PDF's creator entry names the SHA-256 of the source text and of every picture it
// shows, so a check can tell a PDF made from the current text.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The text width of an A4 page with the printout's 2 cm margins, in the document's units
// (pixels at 96 dpi).
constexpr double kTextWidth = (21.0 - 4.0) / 2.54 * 96;

struct Picture {
    int from = 0;
    int length = 0;
    QTextImageFormat format;
};

std::vector<Picture> picturesOf(const QTextDocument &doc) {
    std::vector<Picture> found;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isImageFormat())
                found.push_back({f.position(), f.length(), f.charFormat().toImageFormat()});
        }
    return found;
}

int fail(const QString &why) {
    std::fprintf(stderr, "orvex-manual: %s\n", qPrintable(why));
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) return fail(QStringLiteral("usage: orvex-manual SOURCE.md OUTPUT.pdf"));
    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read ") + args[1]);
    const QByteArray text = source.readAll();
    const QDir folder = QFileInfo(args[1]).absoluteDir();

    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    doc.setMarkdown(QString::fromUtf8(text), QTextDocument::MarkdownDialectGitHub);

    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(text);
    QTextCursor cursor(&doc);
    for (Picture &p : picturesOf(doc)) {
        QFile file(folder.filePath(p.format.name()));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read the picture ") + p.format.name());
        const QByteArray bytes = file.readAll();
        hash.addData(bytes);
        const QImage image = QImage::fromData(bytes);
        if (image.isNull()) return fail(QStringLiteral("not a picture: ") + p.format.name());
        // A picture as wide as its pixels at 96 dpi, narrowed to the page.
        // The printout draws a copy of the document, which finds a picture among its
        // resources under the very name the text gives.
        doc.addResource(QTextDocument::ImageResource, QUrl(p.format.name()), image);
        const double width = std::min<double>(image.width(), kTextWidth);
        p.format.setWidth(width);
        p.format.setHeight(width * image.height() / image.width());
        cursor.setPosition(p.from);
        cursor.setPosition(p.from + p.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(p.format);
    }

    QDir().mkpath(QFileInfo(args[2]).absolutePath());
    QPdfWriter pdf(args[2]);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setTitle(QStringLiteral("RX30 Manual"));
    pdf.setCreator(QStringLiteral("orvex-manual source-sha256 ") +
                   QString::fromLatin1(hash.result().toHex()));
    doc.print(&pdf);
    return 0;
}
