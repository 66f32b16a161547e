// The program's window list against the windows the sources declare: a window left out
// would never be closed by the shut-down, and the table check and the drawing test,
// which walk the same list, would skip it.
#include <gtest/gtest.h>

#include <cxxabi.h>
#include <memory>

#include "app/FormScan.h"
#include "app/ProgramWindows.h"

namespace {

using testing_support::declaredWindows;
using testing_support::SourceTexts;

// Turns a window's type into the namespace-qualified spelling the source scan gives, such as
// a::b::V, so that the two lists can be compared as text. type.name() is the mangled name under
// this ABI, and __cxa_demangle returns a malloc'd buffer, hence the std::free deleter.
QString qualifiedName(const std::type_index &type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // On a non-zero status the buffer is null, so it is not read; the mangled name then turns up
    // in the faults as an unknown window.
    return status == 0 ? QString::fromLatin1(name.get()) : QString::fromLatin1(type.name());
}

// Duplicates and list order are kept, because listFaults counts how often each name occurs.
QStringList listedWindows() {
    QStringList out;
    for (const app::ProgramWindow &w : app::programWindows())
        out << qualifiedName(w.type);
    return out;
}

// What is wrong with the list, one line per fault.
QStringList listFaults(const QStringList &declared, const QStringList &listed) {
    // Faults come in a fixed order, which the tests compare exactly: missing windows as declared,
    // then repeated or unknown ones as listed.
    QStringList faults;
    for (const QString &w : declared)
        if (!listed.contains(w))
            faults << w + " derives from ui::Form but is missing from app::programWindows()"
                          " (src/app/ProgramWindows.cpp)";
    // Names already handled, so a repeated one is reported once: for One, Two, One the first entry
    // gives "listed 2 times" and the third adds nothing.
    QStringList seen;
    for (const QString &w : listed) {
        if (listed.count(w) > 1 && !seen.contains(w))
            faults << w + " is listed " + QString::number(listed.count(w)) +
                          " times in app::programWindows()";
        // Independent of the check above: an undeclared name listed twice gives two faults, one of
        // each kind.
        if (!declared.contains(w) && !seen.contains(w))
            faults << w + " is listed but the scan of the sources found no such window";
        // Added only after both checks; any earlier and neither could report the name.
        seen << w;
    }
    return faults;
}

TEST(ProgramWindows, EveryWindowOfTheSourcesIsListedOnce) {
    const QStringList declared = declaredWindows(testing_support::readSources(ORVEX_SOURCE_DIR));
    // Stops here when the scan finds next to nothing, since comparing against an empty scan would
    // only blame the listed windows.
    ASSERT_GE(declared.size(), 2) << "the scan of " ORVEX_SOURCE_DIR " found almost no window";
    const QStringList faults = listFaults(declared, listedWindows());
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

// Feeds listFaults made-up names, so the wording and order of its faults are checked independently
// of the real sources.
TEST(ProgramWindows, TheListsFaultsAreNamed) {
    const QStringList declared{"a::One", "b::Two"};
    const struct {
        const char *what;
        QStringList listed;
        QStringList faults;
    } cases[] = {
        {"complete", {"a::One", "b::Two"}, {}},
        {"a window left out",
         {"a::One"},
         {"b::Two derives from ui::Form but is missing from app::programWindows() "
          "(src/app/ProgramWindows.cpp)"}},
        {"a window twice",
         {"a::One", "b::Two", "a::One"},
         {"a::One is listed 2 times in app::programWindows()"}},
        {"a window the scan misses",
         {"a::One", "b::Two", "c::Three"},
         {"c::Three is listed but the scan of the sources found no such window"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(listFaults(declared, c.listed), c.faults) << c.what;
}

TEST(FormScan, FindsTheWindowsAsTheSourcesDeclareThem) {
    const struct {
        const char *what;
        SourceTexts sources;
        QStringList windows;
    } cases[] = {
        {"a direct form", {{"w.h", "namespace diag {\nclass W : public ui::Form {\n};\n}"}}, {"diag::W"}},
        {"through a base, which is no window itself",
         {{"base.h", "namespace fam {\nclass Base : public ui::Form {};\n}"},
          {"w.h", "namespace fam {\nclass W final : public Base {};\n}"}},
         {"fam::W"}},
        {"bases over several lines, with template arguments",
         {{"w.h", "namespace s {\nclass W : public Helper<int, ui::Form>,\n          public ui::Form,\n"
                  "          public Tabs {\n  void f() { struct Local : ui::Form {}; }\n};\n}"}},
         {"s::W"}},
        {"inside namespace ui and nested namespaces",
         {{"d.h", "namespace ui {\nclass Dialog : public Form {};\n}\n"
                  "namespace a::b {\nstruct V : ui::Form {};\n}"}},
         {"a::b::V", "ui::Dialog"}},
        {"comments, texts, enums, unnamed namespaces and other bases are no windows",
         {{"n.cpp", "// class C : public ui::Form {\n/* class D : public ui::Form { */\n"
                    "namespace p {\nconst char *t = \"class E : public ui::Form {\";\n"
                    "enum class F : int { a };\nnamespace {\nclass G : public ui::Form {};\n}\n"
                    "class H : public ui::FormPart {};\nchar q = '{';\nclass I : public ui::Form {};\n}"}},
         {"p::I"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(declaredWindows(c.sources), c.windows) << c.what;
}

} // namespace
