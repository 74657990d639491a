#pragma once
// A bench for look-up code check tables: a form with a code combo, an insurer combo and
// a label, a record, and a connection signed in on a stand-in server.
//
//   CodeCheckBench b;
//   b.run(accountCheck("dbCodigo"), "TContable.getCuentaContable",
//         Reply().table("result", {"NombreCuenta"}, {{"CAJA"}}), "1105.05");
//
// Header only: tests that include it link FormFoundation, the widgets and the stand-in.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/ReplyTables.h"
#include "testing/standin/StandInServer.h"

#include <QLabel>
#include <QWidget>

namespace formdriver {

struct CodeCheckBench {
    StandInServer server;
    TTCPClient cn{nullptr, QStringLiteral("client")};
    TClientDataSet record{QStringLiteral("tbRegistro"), nullptr};
    TClientDataSet reply{QStringLiteral("tbTrabajo"), nullptr};
    QWidget form;
    TextEdit combo{&form, QStringLiteral("dbCodigo")};
    TextEdit insurer{&form, QStringLiteral("dbEntidadId")};
    QLabel label{&form};
    CodeCheckEnv env;

    // The record's fields as "Name:I" / "Name" (string of 60); one empty row.
    explicit CodeCheckBench(const QStringList& recordFields = {})
    {
        server.start();
        server.signIn(cn, QStringLiteral("S-CHECK"));
        for (const QString& f : recordFields) {
            if (f.endsWith(QLatin1String(":I")))
                record.FieldDefs().Add(f.chopped(2), ftInteger);
            else
                record.FieldDefs().Add(f, ftString, 60);
        }
        if (!recordFields.isEmpty()) {
            record.CreateDataSet();
            record.Append();
            record.Post();
        }
        label.setObjectName(QStringLiteral("lbNombre"));
        env.conn = &cn;
        env.dataset = [this](const QString&) { return &reply; };
        env.record = recordFields.isEmpty() ? nullptr : &record;
        env.form = &form;
    }
    ~CodeCheckBench() { server.stop(); }

    // Runs the check on text with the reply scripted for classMethod; "" when
    // accepted. `asked` tells whether the server was called.
    QString run(const CodeCheck& check, const QString& classMethod, const QByteArray& json, const QString& text,
                bool* asked = nullptr)
    {
        server.clearReplies();
        server.on(classMethod, json);
        const auto before = server.requests().size();
        combo.setTag(0);
        const QString error = runCodeCheck(check, env, combo, text);
        if (asked)
            *asked = server.requests().size() > before;
        return error;
    }
};

} // namespace formdriver
