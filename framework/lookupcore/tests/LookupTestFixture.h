#pragma once
// A stand-in server, a "Find" connection signed in to it, and a window of lookup combos.
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/standin/StandInServer.h"

#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

class LookupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        MessageService::setInstance(&messages);
        server.start();
        cn = std::make_unique<TTCPClient>(nullptr, QStringLiteral("Find"));
        server.signIn(*cn, QStringLiteral("SID-LOOKUP"));
        window = std::make_unique<QWidget>();
        window->setLayout(new QVBoxLayout);
        window->resize(500, 300);
    }

    void TearDown() override
    {
        window.reset();
        cn.reset();
        server.stop();
        MessageService::setInstance(nullptr);
    }

    LookupComboBox* addCombo(const QString& name)
    {
        auto* c = new LookupComboBox(window.get(), name);
        window->layout()->addWidget(c);
        return c;
    }

    // A reply holding a table object of string columns.
    static QByteArray table(const QStringList& fields, const QList<QStringList>& rows)
    {
        QByteArray json = "{\"result\":{\"table\":[";
        for (int i = 0; i < fields.size(); ++i)
            json += (i ? "," : "") + QByteArray("[\"") + fields[i].toUtf8() + "\",1,60]";
        json += "],\"data\":[";
        for (int r = 0; r < rows.size(); ++r) {
            json += r ? ",[" : "[";
            for (int i = 0; i < rows[r].size(); ++i)
                json += (i ? "," : "") + QByteArray("\"") + rows[r][i].toUtf8() + "\"";
            json += "]";
        }
        return json + "]}}";
    }

    QList<StandInRequest> requestsFor(const QString& classMethod) const { return server.requests(classMethod); }

    RecordingMessageService messages;
    StandInServer server;
    std::unique_ptr<TTCPClient> cn;
    std::unique_ptr<QWidget> window;
};
