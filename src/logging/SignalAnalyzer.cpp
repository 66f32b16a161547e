/*
 * Counts level changes per trace and turns the counts into a text report. The edge array from
 * countEdges goes into analyzerReport, which halves edges into pulses and works out the
 * revolutions either from an entered rpm or from the crank trace. Rows per revolution are printed
 * only when that revolution count is not zero.
 */
#include "logging/SignalAnalyzer.h"

#include <optional>

#include "core/Numbers.h"
#include "logging/DigitalSamples.h"

namespace logging {
namespace {

// Indexed by trace, so the order must match the bits of drawnBits; the report takes entry 0 as the
// crank.
const char *const kPerRevLabels[kDigitalTraces] = {
    "Crank pulse/rev: ", "IGN A pulse/rev: ",  "IGN B pulse/rev: ",  "PWM   pulse/rev: ",
    "CAM   pulse/rev: ", "Launch pulse/rev: ", "IG Cut pulse/rev: ", "Fuel   pulse/rev: ",
};
const char *const kPulseLabels[kDigitalTraces] = {
    "Crank pulses: ", "IGN A pulses: ",  "IGN B pulses: ",  "PWM   pulses: ",
    "CAM   pulses: ", "Launch pulses: ", "IG Cut pulses: ", "Fuel   pulses: ",
};
const QString kRule = QStringLiteral("-------------------------");

// The entered number; nothing for an empty, non-numeric or zero text (the division fails).
std::optional<double> divisor(const QString &text) {
    const std::optional<double> x = core::wholeNumber(text);
    if (!x || *x == 0) return std::nullopt;
    return x;
}

} // namespace

std::array<int, kDigitalTraces> countEdges(const DigitalPoints &points) {
    std::array<int, kDigitalTraces> edges{};
    // Starts at row 2 because each row is compared with the one before; fewer than two rows leave
    // all counts 0.
    for (int row = 2; row <= points.rowCount(); ++row) {
        // XOR leaves a 1 for each trace that changed: 101 against 100 gives 001, one edge for
        // trace 0.
        const unsigned changed = points.drawnBits(row) ^ points.drawnBits(row - 1);
        for (int c = 0; c < kDigitalTraces; ++c)
            edges[size_t(c)] += int(changed >> c & 1);
    }
    return edges;
}

QString analyzerReport(int samples, const std::array<int, kDigitalTraces> &edges, RevolutionBasis basis,
                       const QString &given) {
    const QString crlf = QStringLiteral("\r\n");
    const double total = samples / double(kDigitalSamplesPerMs * 1000);
    QString out = QStringLiteral("Test results") + crlf;
    out += QStringLiteral("Tot time: ") + core::formatNumber(total, "0.000") + crlf;
    double revs = 0;
    const std::optional<double> x = divisor(given);
    if (basis == RevolutionBasis::Rpm) {
        // Seconds per revolution: 3000 rpm gives 0.02 s, so a range of 2 s holds 100 revolutions.
        // Without a usable entry it stays 0, and so do the revolutions.
        const double revTime = x ? 1 / (*x / 60) : 0;
        out += QStringLiteral("Crank rev time: ") + core::formatNumber(revTime, "0.000") + crlf;
        if (revTime != 0) revs = total / revTime;
        out += QStringLiteral("Number of revs: ") + core::formatNumber(revs, "0.00") + crlf;
    } else {
        // A pulse has two edges: 240 crank edges are 120 pulses, and at 12 pulses per revolution
        // that is 10 revolutions.
        if (x) revs = (edges[0] / 2.0) / *x;
        out += QStringLiteral("Number of revs: ") + core::formatNumber(revs, "0.00") + crlf;
        const double rpm = total != 0 ? revs / total * 60 : 0;
        out += QStringLiteral("RPM: ") + core::formatNumber(rpm, "0.0") + crlf;
    }
    out += kRule + crlf;
    if (revs != 0) {
        for (int c = 0; c < kDigitalTraces; ++c)
            out += QLatin1String(kPerRevLabels[c]) +
                   core::formatNumber((edges[size_t(c)] / 2.0) / revs, "0.00") + crlf;
        out += kRule + crlf;
    }
    for (int c = 0; c < kDigitalTraces; ++c)
        out += QLatin1String(kPulseLabels[c]) + core::plainNumber(edges[size_t(c)] / 2.0) + crlf;
    return out;
}

} // namespace logging
