#pragma once
// The C311 link form opened over a fake serial link and a clock the test moves, with
// a scripted analyzer on the other end of the line.
#include "health/diagnosticresults/tests/DiagnosticFixture.h"

#include "platform/devices/tests/doubles/FakeSerialLink.h"
#include "platform/rtl/Clock.h"
#include "testing/analyzers/ScriptedAnalyzer.h"

#include <QPlainTextEdit>

#include <memory>
#include <optional>

namespace diagnostic {

class LinkFixture : public DiagnosticFixture {
protected:
    void SetUp() override
    {
        DiagnosticFixture::SetUp();
        setSerialLinkMaker([this](QObject*) {
            auto fake = std::make_unique<FakeSerialLink>();
            port = fake.get();
            return std::unique_ptr<SerialLink>(std::move(fake));
        });
    }
    void TearDown() override
    {
        analyzer.reset();
        DiagnosticFixture::TearDown();
        setSerialLinkMaker({});
    }

    static QByteArray equipo(const QString& params, const QString& code = QStringLiteral("C311"))
    {
        return Reply().table("result", {"EquipoId:I", "CodigoLab:S10", "NombreLab", "Params:M"},
                             {{1, code, QStringLiteral("Equipo ") + code, params}});
    }
    // The form opened for C311 with these settings lines (started when asked).
    TfrmBase* openLink(const QString& params = QStringLiteral("Port=COM3\r\nBaudRate=9600"), bool start = true)
    {
        return openMember(QStringLiteral("C311"), params, start);
    }
    // The link form of that analyzer code.
    TfrmBase* openMember(const QString& code, const QString& params = QStringLiteral("Port=COM3\r\nBaudRate=9600"),
                         bool start = true)
    {
        reply("THospital.getEquiposLab", equipo(params, code));
        TfrmBase* form = open(QStringLiteral("TfrmDiagnosticResults") + code, {QStringLiteral("EquipoLab=") + code});
        if (form && port)
            analyzer.emplace(*port);
        if (form && start)
            run(form, "acIniciar");
        return form;
    }
    static int estado(TfrmBase* form) { return form->property("estadoPort").toInt(); }
    static QPlainTextEdit* memo(TfrmBase* form, const char* name) { return fd::find<QPlainTextEdit>(form, name); }
    static QStringList lines(TfrmBase* form, const char* name)
    {
        const QString t = memo(form, name)->toPlainText();
        return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    }

    ManualClock clock{naive::dateTime(2024, 5, 10, 9, 0)};
    ScopedClock scoped{clock};
    FakeSerialLink* port = nullptr;
    std::optional<analyzers::ScriptedAnalyzer> analyzer;
};

} // namespace diagnostic
