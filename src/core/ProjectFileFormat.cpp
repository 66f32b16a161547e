/*
 * Builds the bytes of a project file and saves them. buildProjectFile joins the ready-made blocks
 * and, in the normal form, asks the row source for each row and has appendRowLine write it. Saving
 * goes through the installed platform's saver when there is one, otherwise straight to disk.
 */
#include "core/ProjectFileFormat.h"

#include <algorithm>

#include "core/Context.h"

namespace core {

QString emptyBlock(const SectionMarkers &markers) {
    return markers.open + kCrLf + markers.close + kCrLf;
}

void appendRowLine(QByteArray &out, const int32_t *values) {
    // Built in place: a row is written 6500 times per save.
    char line[kFileRowLength + kFileRowChannels * 6];
    // The buffer has room for values longer than five digits: a 32-bit value takes at most ten and
    // a space, so a row needs up to 1 + 51 x 11 = 562 of its 613 characters.
    char *p = line;
    *p++ = '$';
    for (int c = 0; c < kFileRowChannels; ++c) {
        uint32_t v = values[c] < 0 ? 0u : static_cast<uint32_t>(values[c]);
        char digits[10];
        int n = 0;
        // Digits come out last first and are copied back reversed: 42 gives "2", "4", then three
        // zeros of padding and "42", so "00042". The do loop gives 0 its one digit.
        do {
            digits[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        for (int pad = n; pad < 5; ++pad)
            *p++ = '0';
        while (n > 0)
            *p++ = digits[--n];
        *p++ = ' ';
    }
    out.append(line, p - line);
}

QByteArray buildProjectFile(const ProjectBlocks &blocks, bool settingsOnly, int rows, const RowSource &row) {
    QByteArray out;
    const QByteArray crlf("\r\n");
    auto block = [&](const QString &text) {
        // One byte per character: text in a block must stay within Latin-1.
        out.append(text.toLatin1());
        out.append(crlf);
    };
    // This form returns before the rows, so `row` is never called and may be empty.
    if (settingsOnly) {
        out.reserve(64 * 1024);
        for (const QString *b : {&blocks.rowDef, &blocks.sensDef, &blocks.readable, &blocks.dataset})
            block(*b);
        return out;
    }
    out.reserve(64 * 1024 + qsizetype(std::max(rows, 0)) * (kFileRowLength + 2));
    for (const QString *b : {&blocks.rowDef, &blocks.sensDef, &blocks.readable, &blocks.settings})
        block(*b);
    if (!blocks.rowNotes.isEmpty()) block(blocks.rowNotes);
    block(kLogDataSection.open);
    for (int r = 1; r <= rows; ++r) {
        // Rows are asked for from 1, in order. Each pointer must give 51 readable values and is
        // used up before the next call, so the source may reuse one buffer.
        appendRowLine(out, row(r));
        out.append(crlf);
    }
    block(kLogDataSection.close);
    block(blocks.dataset);
    return out;
}

bool writeFileReplacing(const QString &path, const QByteArray &bytes, QString *error) {
    return saveFileReplacing(path, bytes, error) == platform::SaveResult::Saved;
}

platform::SaveResult saveFileReplacing(const QString &path, const QByteArray &bytes, QString *error) {
    // Outside a run (a tool, a test of the format) the disk is written directly.
    if (Installed<platform::Platform>::exists() && core::platform().saving)
        return core::platform().saving->save(path, bytes, error);
    return platform::saveToDisk(path, bytes, error);
}

QString saveFailureText(platform::SaveResult result) {
    // Any result but DiskFull gives the write protection text, even Saved, so ask only after a
    // failure.
    return result == platform::SaveResult::DiskFull
               ? QStringLiteral("Could not save file. The disk is full")
               : QStringLiteral("Could not save file. Check if file is write protected");
}

} // namespace core
