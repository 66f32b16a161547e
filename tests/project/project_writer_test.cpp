// The project writer's row fields from the raw cells.
#include <gtest/gtest.h>

#include <memory>

#include "project/ProjectWriter.h"

namespace {

TEST(ProjectWriter, RawCellsBecomeFiveDigitFields) {
    // Cells round to the nearest whole number, 2.5 going up to 3, and are held between 0 and
    // 99999: -3 gives 00000 and 123456 gives 99999.
    const struct {
        double cell;
        const char *field;
    } cases[] = {
        {logging::kEmptyCell, "00000"},
        {-3, "00000"},
        {0, "00000"},
        {2.4, "00002"},
        {2.5, "00003"},
        {65535, "65535"},
        {99999, "99999"},
        {99999.7, "99999"},
        {123456, "99999"},
        {7, "00007"},
    };
    auto log = std::make_unique<logging::LogState>();
    log->session.Log_rows = 1;
    for (size_t c = 0; c < std::size(cases); ++c)
        log->session.LogRawArray.at(1, int(c)) = cases[c].cell;

    const QByteArray file = project::ProjectWriter(*log).build(false);
    const qsizetype at = file.indexOf("[log_data]\r\n$");
    ASSERT_GE(at, 0);
    // The text found is 13 bytes long, so the first field starts at at + 13. The search for the
    // line end starts at the $, past the header's own CRLF.
    const QList<QByteArray> fields = file.mid(at + 13, file.indexOf("\r\n", at + 12) - at - 13).split(' ');
    // Splitting after the last space yields an empty 52nd part.
    ASSERT_EQ(fields.size(), 52) << "51 fields, each followed by a space";
    for (size_t c = 0; c < std::size(cases); ++c)
        EXPECT_EQ(fields[qsizetype(c)], cases[c].field) << cases[c].cell;
    EXPECT_EQ(fields[50], "00000") << "a cell never written";
}

} // namespace
