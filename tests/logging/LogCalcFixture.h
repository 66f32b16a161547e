#pragma once
// A fresh context with the log window and helpers to fill the log tables.
#include <QString>
#include <optional>

#include "app/App.h"
#include "logging/OpenedLog.h"
#include "logwin/KV_Log.h"
#include "support/AppFixture.h"

namespace testing_support {

class LogCalcFixture : public AppFixture {
protected:
    logwin::KV_Log &kv() { return ui::form<logwin::KV_Log>(); }
    logging::LogSession &session() { return app().log.session; }
    logging::LogTable &calc() { return session().LogArray; }
    logging::LogTable &compare() { return session().LogCompareArray; }
    logging::LogTable &raw() { return session().LogRawArray; }
    logging::ViewSpan &view() { return app().logView.rows; }
    // The calculation of a log opened for comparison, over the same tables, with the car
    // data the log window's calculation takes, fitted to the view.
    logging::LogCalculator compareCalculator() {
        const logging::CarDataSource *car = kv().carDataSource;
        if (!car) car = &stateCar_.emplace(app().log);
        return logging::LogCalculator(app().log, {false, false, car, true, &view()});
    }

    void setChannelSensor(int channel, const QString &sensor) {
        app().log.Log_Row_Def[size_t(channel)][3] = sensor;
    }
    // Fills `column` of the calculated table over rows 1..rows.
    void fillColumn(logging::LogTable &t, int column, int rows, double value) {
        for (int r = 1; r <= rows; ++r)
            t.at(r, column) = value;
    }

private:
    std::optional<logging::StateCarData> stateCar_;
};

// A "[log_data]" row line: "$" and 51 five-digit fields each followed by a space,
// channel j holding values[j] (missing ones 0).
inline QString rowLine(std::initializer_list<int> values) {
    QString line = "$";
    auto it = values.begin();
    for (int j = 0; j < 51; ++j) {
        const int v = it != values.end() ? *it++ : 0;
        line += QString::number(v).rightJustified(5, '0') + ' ';
    }
    return line + "\r\n";
}

} // namespace testing_support
