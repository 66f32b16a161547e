/*
 * Finds the leaf classes of a form hierarchy by scanning source text with regular expressions and
 * brace counting instead of a real parser. Each text is first blanked of comments and literals,
 * then walked brace by brace to pair class heads with their enclosing namespaces. Base names are
 * resolved only after every text has been collected, since a base may be declared in a different
 * file from the class that names it. Derivation is then decided by a recursion that remembers its
 * answers.
 */
#include "app/FormScan.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace testing_support {
namespace {

const QString kForm = QStringLiteral("ui::Form");

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == '_';
}

// The text with comments and string and character literals blanked, positions kept, so
// that braces and class heads are found only in code.
QString codeOnly(QString text) {
    // The end is exclusive and may lie past the text, as it does for a literal that is never
    // closed, so the loop also stops at the size.
    auto blank = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < text.size(); ++k)
            if (text[k] != '\n') text[k] = ' ';
    };
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        if (c == '/' && next == '/') {
            const qsizetype end = text.indexOf('\n', i);
            blank(i, end < 0 ? n : end);
            i = end < 0 ? n : end;
        } else if (c == '/' && next == '*') {
            const qsizetype end = text.indexOf("*/", i + 2);
            blank(i, end < 0 ? n : end + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == 'R' && next == '"' && (i == 0 || !isWordChar(text[i - 1]))) {
            // The closing mark is built from the delimiter: R"x(a "b")x" ends at )x", so the
            // quotes inside do not end it.
            const qsizetype open = text.indexOf('(', i + 2);
            const QString close = ")" + text.mid(i + 2, open - i - 2) + "\"";
            const qsizetype end = open < 0 ? -1 : text.indexOf(close, open);
            blank(i, end < 0 ? n : end + close.size());
            i = end < 0 ? n : end + close.size();
        } else if (c == '"' || (c == '\'' && (i == 0 || !text[i - 1].isLetterOrNumber()))) {
            // A single quote after a letter or digit never gets here, so the separator in 1'000
            // opens no literal. A backslash skips two characters, and a bare newline ends the
            // scan, so a stray quote blanks only the rest of its line.
            qsizetype k = i + 1;
            while (k < n && text[k] != c && text[k] != '\n')
                k += text[k] == '\\' ? 2 : 1;
            blank(i, k + 1);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return text;
}

struct ClassHead {
    QString name;
    QStringList bases;
};

// Commas split the list only outside angle brackets: "public Base<A, B>, ::ns::C" gives Base and
// ns::C. Template arguments are dropped so that a name can be compared with declared ones.
QStringList baseNames(const QString &list) {
    QStringList out;
    int depth = 0;
    QString current;
    auto take = [&] {
        QString b = current;
        b.remove(QRegularExpression(QStringLiteral("\\b(public|protected|private|virtual)\\b")));
        b = b.left(b.indexOf('<')).simplified().remove(' ');
        if (b.startsWith("::")) b = b.mid(2);
        if (!b.isEmpty()) out << b;
        current.clear();
    };
    for (QChar c : list) {
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (c == ',' && depth == 0)
            take();
        else if (depth == 0 || c == '<')
            current += c;
    }
    take();
    return out;
}

struct Declared {
    QString qualified;
    QStringList scopes; // enclosing namespaces, innermost last
    QStringList bases;
};

// Every class with a base list at namespace scope, with its enclosing namespaces.
void collect(const QString &source, std::vector<Declared> &out) {
    const QString code = codeOnly(source);
    // A class without a base list does not match and is never collected. The lookahead rejects a
    // head whose name is followed by "::".
    static const QRegularExpression head(
        QStringLiteral("\\b(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?:(?!:)([^;{}]*)\\{"));
    std::map<qsizetype, ClassHead> heads; // by the position of the body's brace
    for (auto it = head.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        // "enum class Answer : int {" looks like a class with the base int.
        if (code.left(m.capturedStart()).trimmed().endsWith("enum")) continue;
        heads[m.capturedEnd() - 1] = {m.captured(1), baseNames(m.captured(2))};
    }
    static const QRegularExpression namespaceOpen(QStringLiteral("\\bnamespace\\s*([\\w:]*)\\s*$"));
    // A namespace's name ("" when unnamed), or nothing for any other brace.
    std::vector<std::optional<QString>> scopes;
    // Just past the last brace or semicolon, so the text from here to a brace is what introduces
    // that brace.
    qsizetype statementStart = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == '{') {
            const auto h = heads.find(i);
            const bool atNamespaceScope =
                std::all_of(scopes.begin(), scopes.end(), [](const auto &s) { return s && !s->isEmpty(); });
            if (h != heads.end() && atNamespaceScope) {
                QStringList names;
                // "namespace ui::qt" is one brace but two names; split, they let the lookup step
                // outwards one namespace at a time.
                for (const auto &s : scopes)
                    names += s->split("::");
                out.push_back({(names + QStringList{h->second.name}).join("::"), names, h->second.bases});
            }
            // Every opening brace pushes an entry, even a function's, so that each closing brace
            // pops its own.
            const auto m = namespaceOpen.match(code.mid(statementStart, i - statementStart));
            scopes.push_back(h == heads.end() && m.hasMatch() ? std::optional<QString>(m.captured(1))
                                                              : std::nullopt);
        } else if (c == '}' && !scopes.empty()) {
            scopes.pop_back();
        }
        if (c == '{' || c == '}' || c == ';') statementStart = i + 1;
    }
}

} // namespace

QStringList declaredWindows(const SourceTexts &sources) {
    std::vector<Declared> classes;
    for (const auto &[file, text] : sources)
        collect(text, classes);
    // The pointers stay valid because the vector no longer grows from here on.
    std::map<QString, const Declared *> byName;
    for (const Declared &d : classes)
        byName[d.qualified] = &d;

    // A base named as written, looked up from the innermost enclosing namespace outwards.
    auto resolve = [&](const Declared &d, const QString &base) {
        // For Form used in ui::qt this tries ui::qt::Form, then ui::Form, which is accepted by
        // name even if no collected class has it.
        for (qsizetype depth = d.scopes.size(); depth > 0; --depth) {
            const QString candidate = d.scopes.mid(0, depth).join("::") + "::" + base;
            if (byName.count(candidate) || candidate == kForm) return candidate;
        }
        return base;
    };
    std::set<QString> usedAsBase;
    for (const Declared &d : classes)
        for (const QString &b : d.bases)
            usedAsBase.insert(resolve(d, b));

    std::map<QString, bool> isForm{{kForm, true}};
    std::function<bool(const QString &)> derivesFromForm = [&](const QString &name) {
        if (const auto known = isForm.find(name); known != isForm.end()) return known->second;
        isForm[name] = false; // a cycle through broken parsing ends here
        // A name that was not collected, such as a library class, counts as no form.
        const auto d = byName.find(name);
        bool form = false;
        if (d != byName.end())
            for (const QString &b : d->second->bases)
                form = form || derivesFromForm(resolve(*d->second, b));
        return isForm[name] = form;
    };

    QStringList windows;
    // The root is skipped explicitly because the table above already marks it as a form.
    for (const Declared &d : classes)
        if (d.qualified != kForm && !usedAsBase.count(d.qualified) && derivesFromForm(d.qualified))
            windows << d.qualified;
    // The same qualified name can be collected from two files.
    windows.removeDuplicates();
    windows.sort();
    return windows;
}

SourceTexts readSources(const QString &dir) {
    SourceTexts out;
    for (QDirIterator it(dir, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        // Latin-1 turns each byte into one character, so no byte sequence fails to decode. A file
        // that cannot be opened is left out.
        if (f.open(QIODevice::ReadOnly)) out[f.fileName()] = QString::fromLatin1(f.readAll());
    }
    return out;
}

} // namespace testing_support
