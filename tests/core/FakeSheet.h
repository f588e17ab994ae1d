// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LineRules.h"
#include "PoemSheet.h"

#include <QStringList>
#include <array>
#include <optional>
#include <utility>

// The program's rules, each run written to a log before it runs.
class LoggedRules : public Velmorin::LineRules {
public:
    LoggedRules(Velmorin::PoemSheet &sheet, QStringList &log) : LineRules(sheet), m_log(log) {}

    void resetSheet() override
    {
        m_log << QStringLiteral("reset");
        LineRules::resetSheet();
    }

protected:
    void enterLine(int i) override
    {
        m_log << QStringLiteral("enter%1").arg(i);
        LineRules::enterLine(i);
    }
    void leaveLine(int i) override
    {
        m_log << QStringLiteral("leave%1").arg(i);
        LineRules::leaveLine(i);
    }
    void leaveTitle() override
    {
        m_log << QStringLiteral("leaveTitle");
        LineRules::leaveTitle();
    }

private:
    QStringList &m_log;
};

// A sheet without a window. It carries out focus requests the way the real window does:
// after the rule that made them has returned, through the rules' own focus move. Every rule
// run and every write to counter 33 is logged so tests can check the exact order.
class FakeSheet : public Velmorin::PoemSheet {
public:
    QStringList log;
    LoggedRules rules{*this, log};
    int focus = TitleElement;

    FakeSheet() { m_counters.fill(QStringLiteral("0")); }

    QString title() const override { return m_title; }
    void setTitle(const QString &text) override { m_title = text; }
    QString line(int n) const override { return m_lines.at(checked(n, LineCount)); }
    void setLine(int n, const QString &text) override { m_lines.at(checked(n, LineCount)) = text; }
    QString counter(int n) const override { return m_counters.at(checked(n, CounterCount)); }
    void setCounter(int n, const QString &caption) override
    {
        if (n == CounterCount)
            log << QStringLiteral("counter33=") + caption;
        m_counters.at(checked(n, CounterCount)) = caption;
    }
    void setQuillVisible(int n, bool visible) override
    {
        m_quills.at(checked(n, LineCount)) = visible;
    }
    QString scratch(int k) const override { return m_scratch.at(checked(k, ScratchCount)); }
    void setScratch(int k, const QString &text) override
    {
        m_scratch.at(checked(k, ScratchCount)) = text;
    }
    void requestLineFocus(int n) override { m_request = checked(n, LineCount); }
    void requestTitleFocus() override { m_request = TitleElement; }

    bool quillVisible(int n) const { return m_quills.at(checked(n, LineCount)); }

    // The user (or a deferred request) moves the focus to a line or to the title.
    void moveFocus(int target)
    {
        const int left = std::exchange(focus, target);
        rules.focusMoved(left, target);
        runPendingRequest();
    }

    void reset()
    {
        rules.resetSheet();
        runPendingRequest();
    }

    // At most one quill is visible, the focused line's; none while the title has the focus.
    bool invariantHolds() const
    {
        for (int n = 1; n <= LineCount; ++n) {
            if (quillVisible(n) != (n == focus))
                return false;
        }
        return true;
    }

private:
    static int checked(int index, int last)
    {
        if (index < 1 || index > last)
            qFatal("index %d outside 1..%d", index, last);
        return index;
    }

    void runPendingRequest()
    {
        if (!m_request)
            return;
        const int target = *m_request;
        m_request.reset();
        moveFocus(target);
    }

    QString m_title;
    std::array<QString, LineCount + 1> m_lines;
    std::array<QString, CounterCount + 1> m_counters;
    std::array<bool, LineCount + 1> m_quills{};
    std::array<QString, ScratchCount + 1> m_scratch;
    std::optional<int> m_request;
};
