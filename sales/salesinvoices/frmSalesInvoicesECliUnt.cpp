// The client of a sales invoice: chosen by identification number, or created with the
// data typed here (the server creates or updates the client's record).
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

class TfrmSalesInvoicesECli : public TfrmBase {
public:
    explicit TfrmSalesInvoicesECli(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesECli"));
        setCaption(QStringLiteral("Tercero"));
        auto* v = new QVBoxLayout(this);
        pcTercero = new PageControl(this, QStringLiteral("pcTercero"));
        tsBasicos = new QWidget(pcTercero);
        tsBasicos->setObjectName(QStringLiteral("tsBasicos"));
        tsAdicional = new QWidget(pcTercero);
        tsAdicional->setObjectName(QStringLiteral("tsAdicional"));
        pcTercero->addTab(tsBasicos, QStringLiteral(" Datos Básicos"));
        pcTercero->addTab(tsAdicional, QStringLiteral(" Adicional "));
        auto* g = new QGridLayout(tsBasicos);
        int row = 0;
        const auto caption = [&](const char* text, QWidget* buddy, int col = 0) {
            auto* l = new QLabel(QString::fromUtf8(text), tsBasicos);
            l->setBuddy(buddy);
            g->addWidget(l, row, col);
            return l;
        };
        const auto text = [&](const char* name, TEditCharCase charCase = TEditCharCase::ecUpperCase) {
            auto* t = new TextEdit(tsBasicos, QLatin1String(name));
            t->setCharCase(charCase);
            return t;
        };
        dbNumeroNit = new LookupComboBox(tsBasicos, QStringLiteral("dbNumeroNit"));
        dbNumeroNit->Properties().CharCase = TEditCharCase::ecUpperCase;
        dbChequeo = text("dbChequeo");
        caption("&Identificación :", dbNumeroNit);
        g->addWidget(dbNumeroNit, row, 1);
        g->addWidget(dbChequeo, row++, 2);
        cbTipoDoc = new ImageComboBox(tsBasicos, QStringLiteral("cbTipoDoc"));
        caption("Ti&po Documento :", cbTipoDoc);
        g->addWidget(cbTipoDoc, row++, 1, 1, 3);
        cbTipoTercero = new ImageComboBox(tsBasicos, QStringLiteral("cbTipoTercero"));
        cbTipoTercero->Items().Add(QStringLiteral("Persona Natural"), QStringLiteral("N"));
        cbTipoTercero->Items().Add(QStringLiteral("Persona Juridica"), QStringLiteral("J"));
        caption("Naturaleza :", cbTipoTercero);
        g->addWidget(cbTipoTercero, row++, 1, 1, 3);
        dbApellido1 = text("dbApellido1");
        dbApellido1->setPlaceholderText(QStringLiteral("APELLIDO"));
        dbApellido2 = text("dbApellido2");
        dbNombre1 = text("dbNombre1");
        dbNombre1->setPlaceholderText(QStringLiteral("NOMBRE"));
        dbNombre2 = text("dbNombre2");
        lbNombres = caption("&Nombres :", dbApellido1);
        lbNombres->setObjectName(QStringLiteral("lbNombres"));
        g->addWidget(dbApellido1, row, 1);
        g->addWidget(dbApellido2, row, 2);
        g->addWidget(dbNombre1, row, 3);
        g->addWidget(dbNombre2, row++, 4);
        dbNombreTerc = text("dbNombreTerc");
        lbRazonSocial = caption("&Razón Social :", dbNombreTerc);
        lbRazonSocial->setObjectName(QStringLiteral("lbRazonSocial"));
        g->addWidget(dbNombreTerc, row++, 1, 1, 4);
        dbNombreComr = text("dbNombreComr");
        caption("Nombre Comercial :", dbNombreComr);
        g->addWidget(dbNombreComr, row++, 1, 1, 4);
        dbDireccion = text("dbDireccion");
        // As the server owner keeps it: letters, digits and blanks only.
        dbDireccion->setRegExMask(QStringLiteral("[a-zA-Z' '0-9]+"));
        caption("&Dirección :", dbDireccion);
        g->addWidget(dbDireccion, row++, 1, 1, 4);
        dbCiudadId = new LookupComboBox(tsBasicos, QStringLiteral("dbCiudadId"));
        dbNombreCiudad = new Label(QString(), tsBasicos, QStringLiteral("dbNombreCiudad"));
        caption("&Ciudad :", dbCiudadId);
        g->addWidget(dbCiudadId, row, 1);
        g->addWidget(dbNombreCiudad, row++, 2, 1, 3);
        dbTelefono = text("dbTelefono");
        dbCelular = text("dbCelular");
        caption("Teléfono :", dbTelefono);
        g->addWidget(dbTelefono, row, 1);
        caption("Celular :", dbCelular, 2);
        g->addWidget(dbCelular, row++, 3);
        dbEMail = text("dbEMail", TEditCharCase::ecLowerCase);
        caption("E-Mail :", dbEMail);
        g->addWidget(dbEMail, row++, 1, 1, 4);
        auto* extra = new QVBoxLayout(tsAdicional);
        dbDescripcion = new Memo(tsAdicional, QStringLiteral("dbDescripcion"));
        extra->addWidget(new QLabel(QStringLiteral("Descripción :"), tsAdicional));
        extra->addWidget(dbDescripcion, 1);
        v->addWidget(pcTercero, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
        dsFactura = new TDataSource(QStringLiteral("dsFactura"), this);
        dsTercero = new TDataSource(QStringLiteral("dsTercero"), this);
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = salesdlg::ownData(*this, true);
        const bool permitido = dmData()->getPermiso(salesLibrary(), QStringLiteral("MOD"));
        btAceptar->setEnabled(permitido);
        setControlEnabled(tsBasicos, permitido);
        FFindCont = new TFindCont4(this, dmLocal->svrFind);
        FFindCont->BuscarNitTercero(dbNumeroNit);
        FFindCont->BuscarCiudad(dbCiudadId);
        FPickLists = new PickListOpener(*this, {{.objectName = QStringLiteral("dbCiudadId"),
                                                 .library = QStringLiteral("GENERALSETTINGS.BPL"),
                                                 .cls = QStringLiteral("TfrmGeneralSettingsCiud")}});
        const salesdlg::LineKey key = salesdlg::readLineKey(AParams);
        TClientDataSet* tercero = dmLocal->tbTercero;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaTercero"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("TipoDocId"), key.tipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(key.documento));
            call->getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("result"), true);
            call->getDataSet(tercero, nullptr, QStringLiteral("Tercero"), false);
            call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
            call->getDataSet(dmLocal->tbTiposDoc, nullptr, QStringLiteral("TipoDocs"), false);
        }
        // The document and its client (a table, empty for none yet) come only from this
        // reply: without them the dialog would save a client to no document.
        if (!dmLocal->tbFactura->Active() || dmLocal->tbFactura->IsEmpty())
            throw AppError(QStringLiteral("El servidor no devolvió el documento."));
        if (!tercero->Active())
            throw AppError(QStringLiteral("El servidor no devolvió el cliente del documento."));
        FormHelpers::fillImageCombo(cbTipoDoc, dmLocal->tbTiposDoc, QStringLiteral("NombreTipDoc"), QStringLiteral("TipoDoc"));
        // A document without a client yet edits a new record.
        if (tercero->Active() && tercero->IsEmpty()) {
            tercero->Append();
            tercero->Post();
        }
        const std::pair<DataEditor*, const char*> bindings[] = {
            {dbNumeroNit, "NumeroNit"}, {dbChequeo, "Chequeo"},       {cbTipoDoc, "TipoDoc"},
            {cbTipoTercero, "TipoTercero"}, {dbApellido1, "Apellido1"}, {dbApellido2, "Apellido2"},
            {dbNombre1, "Nombre1"},     {dbNombre2, "Nombre2"},       {dbNombreTerc, "NombreTerc"},
            {dbNombreComr, "NombreComr"}, {dbDireccion, "Direccion"}, {dbCiudadId, "CiudadId"},
            {dbNombreCiudad, "NombreCiudad"}, {dbTelefono, "Telefono"}, {dbCelular, "Celular"},
            {dbEMail, "EMail"}};
        for (const auto& [editor, field] : bindings)
            if (tercero->FindField(QLatin1String(field)))
                editor->setDataBinding(dsTercero, QLatin1String(field));
        dsTercero->SetDataSet(tercero);
        if (dmLocal->tbFactura->FindField(QStringLiteral("Descripcion")))
            dbDescripcion->setDataBinding(dsFactura, QStringLiteral("Descripcion"));
        dsFactura->SetDataSet(dmLocal->tbFactura);

        dbNumeroNit->OnValidate = [this](QVariant& value, QString& error, bool& refused) {
            try {
                BuscarTercero(value.toString().trimmed());
            } catch (const AppError& e) {
                refused = true;
                error = e.message();
            }
        };
        markCodeBox(*dbNumeroNit);
        CodeCheck ciudad = cityCheck(QStringLiteral("dbCiudadId"), QStringLiteral("La Ciudad especificada no es una ciudad válida"));
        ciudad.params = {{.src = CodeCheckParam::IntText, .name = QStringLiteral("CiudadId")}};
        bindCodeCheck(*dbCiudadId, std::move(ciudad),
                      CodeCheckEnv{.conn = dmLocal->svrCont,
                                   .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                                   .record = tercero,
                                   .form = this});
        cbTipoTercero->OnChange = [this] {
            // The kind decides the boxes asked for: it is taken at once.
            TClientDataSet* tercero = dmLocal->tbTercero;
            if (tercero->Active() && !tercero->IsEmpty() && tercero->FindField(QStringLiteral("TipoTercero"))) {
                if (tercero->State() == dsBrowse)
                    tercero->Edit();
                setTercero(QStringLiteral("TipoTercero"), cbTipoTercero->editValue());
            }
            MostrarNaturaleza();
        };
        MostrarNaturaleza();
        FFindCont->setActive(true);
        setFocusCtl(dbNumeroNit);
    }

    // A legal person has one name; a natural person four.
    void MostrarNaturaleza()
    {
        const bool juridica = cbTipoTercero->editValue().toString() == QLatin1String("J");
        for (QWidget* w : std::initializer_list<QWidget*>{lbRazonSocial, dbNombreTerc})
            w->setVisible(juridica);
        for (QWidget* w : std::initializer_list<QWidget*>{lbNombres, dbApellido1, dbApellido2, dbNombre1, dbNombre2})
            w->setVisible(!juridica);
    }

    void setTercero(const QString& AField, const QVariant& AValue)
    {
        if (TField* f = dmLocal->tbTercero->FindField(AField))
            f->SetValue(AValue);
    }

    void BuscarTercero(const QString& ANit)
    {
        if (ANit.isEmpty())
            return;
        TClientDataSet* reply = dmLocal->tbTrabajo;
        // What an earlier number found is no answer for this one.
        reply->Close();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTerceroXNit"), QStringLiteral("TContable"));
            call->AddParam(QStringLiteral("NumeroNit"), ANit);
            call->getDataSet(reply, nullptr, QStringLiteral("result"), true);
        }
        TClientDataSet* tercero = dmLocal->tbTercero;
        if (tercero->State() == dsBrowse)
            tercero->Edit();
        if (reply->Active() && !reply->IsEmpty()) {
            for (int i = 0; i < reply->FieldCount(); ++i) {
                TField* source = reply->Fields(i);
                setTercero(source->FieldName(), source->Value());
            }
        } else {
            // A new client: nothing of the client shown before (its id, names, address)
            // stays, or saving would rewrite that client under the new number.
            for (int i = 0; i < tercero->FieldCount(); ++i)
                tercero->Fields(i)->Clear();
            // The usual kind of person, in the company's city.
            setTercero(QStringLiteral("TipoDoc"), QStringLiteral("C"));
            setTercero(QStringLiteral("TipoTercero"), QStringLiteral("N"));
            setTercero(QStringLiteral("CiudadId"), dmLocal->tbEmpresa->Active() && !dmLocal->tbEmpresa->IsEmpty() &&
                                                           dmLocal->tbEmpresa->FindField(QStringLiteral("CiudadId"))
                                                       ? dmLocal->tbEmpresa->FieldByName(QStringLiteral("CiudadId"))->Value()
                                                       : QVariant());
            setTercero(QStringLiteral("NombreCiudad"), FormHelpers::fieldText(dmLocal->tbEmpresa, QStringLiteral("NombreCiudad")));
            setTercero(QStringLiteral("Cliente"), QStringLiteral("S"));
        }
        setTercero(QStringLiteral("NumeroNit"), ANit);
        postDeferred([this] { MostrarNaturaleza(); });
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        // A code refused when its box was left is still in the record: checked again.
        recheckCodeBoxes(this);
        VerificarRequerido(dbNumeroNit, QStringLiteral("No se ha especificado Número de Identificación"));
        VerificarRequerido(cbTipoDoc, QStringLiteral("No se ha especificado el Tipo de Identificación"));
        const QString nombre = QStringLiteral("No se ha especificado el Nombre del Tercero");
        if (cbTipoTercero->editValue().toString() == QLatin1String("J")) {
            VerificarRequerido(dbNombreTerc, nombre);
        } else {
            VerificarRequerido(dbApellido1, nombre);
            VerificarRequerido(dbNombre1, nombre);
        }
        VerificarRequerido(dbDireccion, QStringLiteral("No se ha especificado la Dirección del Tercero"));
        salesdlg::saveHeader(*this, *dmLocal, QStringLiteral("ActualizarFacturaTercero"),
                             {{"Registro", dmLocal->tbFactura}, {"Tercero", dmLocal->tbTercero}});
        CloseSaved(mrOk);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    TDataSource* dsFactura = nullptr;
    TDataSource* dsTercero = nullptr;
    PageControl* pcTercero = nullptr;
    QWidget* tsBasicos = nullptr;
    QWidget* tsAdicional = nullptr;
    LookupComboBox* dbNumeroNit = nullptr;
    TextEdit* dbChequeo = nullptr;
    ImageComboBox* cbTipoDoc = nullptr;
    ImageComboBox* cbTipoTercero = nullptr;
    QLabel* lbNombres = nullptr;
    TextEdit* dbApellido1 = nullptr;
    TextEdit* dbApellido2 = nullptr;
    TextEdit* dbNombre1 = nullptr;
    TextEdit* dbNombre2 = nullptr;
    QLabel* lbRazonSocial = nullptr;
    TextEdit* dbNombreTerc = nullptr;
    TextEdit* dbNombreComr = nullptr;
    TextEdit* dbDireccion = nullptr;
    LookupComboBox* dbCiudadId = nullptr;
    Label* dbNombreCiudad = nullptr;
    TextEdit* dbTelefono = nullptr;
    TextEdit* dbCelular = nullptr;
    TextEdit* dbEMail = nullptr;
    Memo* dbDescripcion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TFindCont4* FFindCont = nullptr;
    PickListOpener* FPickLists = nullptr;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesECli);
