// The project notice: every listener present runs once, one a listener adds (a window it
// builds) included, one a listener ends (a window it closes) left out.
#include <gtest/gtest.h>

#include <optional>

#include "core/ErrorScope.h"
#include "project/ProjectNotice.h"

namespace {

using project::ProjectNotice;
using Event = ProjectNotice::Event;

TEST(ProjectNoticeTelling, ListenersAddedMeanwhileRunOnceAndEndedOnesNot) {
    ProjectNotice notice;
    QStringList heard;
    std::optional<ProjectNotice::Subscription> built, closed;
    const ProjectNotice::Subscription first = notice.subscribe(Event::SettingsChanged, [&] {
        heard << "first";
        closed.reset();
        if (!built) built = notice.subscribe(Event::SettingsChanged, [&] { heard << "built"; });
    });
    closed = notice.subscribe(Event::SettingsChanged, [&] { heard << "closed"; });
    const ProjectNotice::Subscription other = notice.subscribe(Event::Opened, [&] { heard << "opened"; });

    core::ErrorScope es(QString{});
    notice.tell(Event::SettingsChanged, es);
    EXPECT_EQ(heard, (QStringList{"first", "built"}));
    notice.tell(Event::SettingsChanged, es);
    EXPECT_EQ(heard, (QStringList{"first", "built", "first", "built"}));
}

} // namespace
