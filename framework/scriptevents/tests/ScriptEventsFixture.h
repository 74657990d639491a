#pragma once
// A designed form with its script engine, the way the process-form designer sets
// them up: a "client" connection to the stand-in server, the module's data module
// (dmLocal, with tbDatos), the printing module, the two lookup binders on a "Find"
// connection, and a form of buttons, editors and lookup combos. Marca(...) is a
// host procedure that records what scripts pass it.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "framework/scriptevents/EventsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/standin/StandInServer.h"

#include <QFrame>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class ScriptEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MessageService::setInstance(&messages);
        server.start();
        server.addSession(QStringLiteral("SID-SCRIPT"));
        cn = connection(QStringLiteral("client"));
        find = connection(QStringLiteral("Find"));

        dmLocal = std::make_unique<QObject>();
        dmLocal->setObjectName(QStringLiteral("dmLocal"));
        tbDatos = new TClientDataSet(dmLocal.get());
        tbDatos->setObjectName(QStringLiteral("tbDatos"));
        dmPrint = std::make_unique<TdmPrint>();
        findCont = std::make_unique<TFindCont5>(nullptr, find.get());
        findHosp = std::make_unique<TFindHosp2>(nullptr, find.get());

        form = std::make_unique<QWidget>();
        form->setObjectName(QStringLiteral("frmForma"));
        form->resize(400, 300);
        btGo = button(QStringLiteral("btGo"), form.get(), 10);
        btOtro = button(QStringLiteral("btOtro"), form.get(), 40);
        pnDatos = new QFrame(form.get());
        pnDatos->setObjectName(QStringLiteral("pnDatos"));
        pnDatos->setGeometry(10, 80, 380, 200);
        btDentro = button(QStringLiteral("btDentro"), pnDatos, 10);
        cbCuenta = new LookupComboBox(pnDatos, QStringLiteral("cbCuenta"));
        cbEntidad = new LookupComboBox(pnDatos, QStringLiteral("cbEntidad"));
        cbContrato = new LookupComboBox(pnDatos, QStringLiteral("cbContrato"));
        lbTitulo = new Label(QStringLiteral("Título"), pnDatos, QStringLiteral("lbTitulo"));
        lbTitulo->setGeometry(200, 10, 100, 20);
        edFecha = new DateEdit(pnDatos, QStringLiteral("edFecha"));

        script = std::make_unique<TQLScript>();
        prepare();
    }

    void TearDown() override
    {
        script.reset();
        form.reset();
        findHosp.reset();
        findCont.reset();
        dmPrint.reset();
        dmLocal.reset();
        find.reset();
        cn.reset();
        server.stop();
        MessageService::setInstance(nullptr);
    }

    std::unique_ptr<TTCPClient> connection(const QString& name)
    {
        auto c = std::make_unique<TTCPClient>(nullptr, name);
        server.signIn(*c, QStringLiteral("SID-SCRIPT"));
        return c;
    }

    static QPushButton* button(const QString& name, QWidget* parent, int y)
    {
        auto* b = new QPushButton(name, parent);
        b->setObjectName(name);
        b->setGeometry(10, y, 100, 25);
        return b;
    }

    // The designer's "Validar" steps: prepare, connection, components, binders,
    // controls; then the host's recorder.
    void prepare()
    {
        script->prepararScript();
        script->AsignarConexion(cn.get());
        script->AsignarBusqueda(findCont.get(), findHosp.get());
        script->AgregarComponentes(dmLocal.get());
        script->AgregarComponentes(dmPrint.get());
        script->addObject(QStringLiteral("FindCont"), findCont.get());
        script->addObject(QStringLiteral("FindHosp"), findHosp.get());
        script->addObject(QStringLiteral("frmForma"), form.get());
        script->AgregarControlsScript(form.get());
        auto out = marks;
        script->addFunction(QStringLiteral("procedure Marca(V: Variant)"), [out](script::ScriptCall& c) {
            *out << c.arg(0).toString();
            return script::Value();
        });
    }

    // Sets the script and the event table; false (with the error in the test log)
    // when the script does not compile.
    bool load(const QString& text, const QStringList& events)
    {
        script->setText(text);
        if (!script->compile()) {
            ADD_FAILURE() << script->errorMessage().toStdString() << " @ " << script->errorPosition().toStdString();
            return false;
        }
        script->AsignarEventos(form.get(), StringList(events));
        return true;
    }

    QList<StandInRequest> requestsFor(const QString& classMethod) const
    {
        QList<StandInRequest> out;
        for (const auto& r : server.requests())
            if (r.classMethod() == classMethod)
                out.append(r);
        return out;
    }

    QStringList shownMessages() const
    {
        QStringList out;
        for (const auto& e : messages.entries())
            out << e.text;
        return out;
    }

    RecordingMessageService messages;
    StandInServer server;
    std::unique_ptr<TTCPClient> cn;
    std::unique_ptr<TTCPClient> find;
    std::unique_ptr<QObject> dmLocal;
    TClientDataSet* tbDatos = nullptr;
    std::unique_ptr<TdmPrint> dmPrint;
    std::unique_ptr<TFindCont5> findCont;
    std::unique_ptr<TFindHosp2> findHosp;
    std::unique_ptr<QWidget> form;
    QPushButton* btGo = nullptr;
    QPushButton* btOtro = nullptr;
    QFrame* pnDatos = nullptr;
    QPushButton* btDentro = nullptr;
    LookupComboBox* cbCuenta = nullptr;
    LookupComboBox* cbEntidad = nullptr;
    LookupComboBox* cbContrato = nullptr;
    Label* lbTitulo = nullptr;
    DateEdit* edFecha = nullptr;
    std::shared_ptr<QStringList> marks = std::make_shared<QStringList>();
    std::unique_ptr<TQLScript> script;
};
