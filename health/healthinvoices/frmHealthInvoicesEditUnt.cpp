// "Factura de Venta": the header of a health invoice for one patient (also a dispensing
// invoice, "TipoFactura=P", and a quotation, "TipoFactura=T"): document type and number,
// site, admission kind, the patient looked up or created, the type of attention with its
// contract and insurer, the warehouse and the prescription platform's data. A new one
// needs an open cash box (quotations do not) and may bill an appointment ("Cita").
#include "health/healthinvoices/HealthHeaders.h"
#include "health/healthinvoices/HealthInvoicesRights.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/lookupcore/LookupBinder.h"
#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace healthheaders;

namespace {

const QString kNoEncontrado = QStringLiteral("El número de Identificación especificado no fue encontrado");

CodeCheck prescriberCheck()
{
    CodeCheck c = ::insurerCheck(QStringLiteral("dbCodigoOrdn"),
                                 InsurerCheckTexts{.notFound = QStringLiteral("El código de la Entidad Prescriptora especificado no fue encontrado"),
                                                   .refuseParticular = true});
    c.assign = {{QStringLiteral("EntidadOrdn"), QStringLiteral("FondoId")}, {QStringLiteral("NombreOrdn"), QStringLiteral("NombreFdo")}};
    c.emptiedClears = {QStringLiteral("EntidadOrdn"), QStringLiteral("NombreOrdn")};
    return c;
}

CodeCheck diagnosis(const char* AObjectName, const char* ANameField)
{
    CodeCheck c = diagnosisCheck(QLatin1String(AObjectName));
    c.assign = {{QLatin1String(ANameField), QStringLiteral("NombreDiag")}};
    c.emptiedClears = {QLatin1String(ANameField)};
    return c;
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmHealthInvoicesEdit",
    .caption = "Factura de Venta",
    .page = " Factura de Venta ",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmHealthInvoices(o); },
    .keys = {{"TipoFactura", EditorKey::Str}, {"TipoDocId", EditorKey::Str}, {"Documento", EditorKey::Str},
             {"AlcanceBusqueda", EditorKey::Str}},
    .load = {.method = "getFacturaVentaHSPTIng",
             .params = {ctx("TipoDocId"), ctx("Documento")},
             .target = "tbFactura",
             .sides = {{"TipoIng", "tbTipoIng"}, {"Regimen", "tbRegimen"}},
             .cls = "THospital"},
    .fields = {{.field = "FechaDoc", .label = "Fecha Factura :", .kind = EditorKind::Date},
               lookupField("TipoDocId", "Factura :", "BuscarTipoDoc", "NombreTDoc", {{"Alcance", ctx("AlcanceBusqueda")}}),
               // On the "Factura :" row, between the type and its name (placed there once built).
               {.field = "Documento", .kind = EditorKind::Spin, .maxValue = 2147483647},
               lookupField("CodigoSede", "Sede Atención :", "BuscarSede", "NombreSede"),
               {.field = "TipoSerId", .label = "Tipo Ingreso :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbTipoIng", .descFields = {"NombreTSer"}, .valueField = "TipoSerId"}},
               lookupField("NumeroNit", "Identificación :", "BuscarBeneficiario", "NombreBen"),
               // Beside the identification, after the patient's button (placed there once built).
               {.field = "TipoDoc", .kind = EditorKind::Display},
               {.field = "SexoCalc", .label = "Sexo :", .kind = EditorKind::Display},
               {.field = "Edad", .label = "Edad :", .kind = EditorKind::Display},
               {.field = "DiscapacidadCalc", .label = "Discapacidad :", .kind = EditorKind::Display},
               {.field = "FormulaNro", .label = "Nro. Fórmula :", .kind = EditorKind::Spin, .maxValue = 2147483647},
               {.field = "Domicilio", .label = "Entregado :", .kind = EditorKind::ImageCombo,
                .items = {{"F", "En Farmacia "}, {"D", "En Domicilio"}}},
               {.field = "TipoAtenId", .label = "Tipo Atención :", .kind = EditorKind::ImageCombo,
                .items = {{"C", "Contrato"}, {"E", "Sin Contrato"}, {"P", "Particular"}}},
               {.field = "Regimen", .label = "Regimen :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbRegimen", .descFields = {"NombreReg"}, .valueField = "Regimen"}},
               lookupField("CodigoFdo", "Aseguradora :", "BuscarFondo", "NombreFdo", {{"TipoFondo", constant("")}}),
               {.field = "ContratoId", .label = "Contrato :", .kind = EditorKind::ImageCombo},
               // The chosen contract's object, on the row below the contract.
               {.objectName = "lbObjeto", .kind = EditorKind::Display},
               {.field = "AutorizaNro", .label = "Autorización :", .kind = EditorKind::Upper},
               lookupField("CodigoBod", "Bodega :", "BuscarBodega", "NombreBod"),
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo, .sheet = "tsAdicional"},
               {.field = "prescripcion", .label = "Prescripción :", .kind = EditorKind::Upper, .sheet = "tsMipres"},
               {.field = "FecPrescripcion", .label = "Fecha Prescripción :", .kind = EditorKind::Date, .sheet = "tsMipres"},
               {.field = "IDSuministro", .label = "ID Suministro :", .kind = EditorKind::Upper, .sheet = "tsMipres"},
               {.field = "IDFacturacion", .label = "ID Facturación :", .kind = EditorKind::Upper, .sheet = "tsMipres"},
               lookupField("CodigoOrdn", "Ent. Prescriptora :", "BuscarFondo", "NombreOrdn", {{"TipoFondo", constant("")}},
                           "tsMipres"),
               {.field = "NroTutela", .label = "Num. Tutela :", .kind = EditorKind::Upper, .sheet = "tsMipres"},
               {.field = "FecTutela", .label = "Fecha Tutela :", .kind = EditorKind::Date, .sheet = "tsMipres"},
               {.field = "NomJuzado", .label = "Juzgado :", .kind = EditorKind::Upper, .sheet = "tsMipres"},
               {.field = "Periodos", .label = "Periodos :", .kind = EditorKind::ImageCombo,
                .items = {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "6"}}, .sheet = "tsMipres"},
               {.field = "Entrega", .label = "Entrega actual :", .kind = EditorKind::ImageCombo, .sheet = "tsMipres"},
               {.field = "Priorizado", .label = "Entrega Priorizada", .kind = EditorKind::Check, .sheet = "tsMipres"},
               lookupField("Diagnostico1", "Diagnóstico 1 :", "BuscarDiagnostico", "Nomdiagnostico1", {}, "tsMipres"),
               lookupField("Diagnostico2", "Diagnóstico  2 :", "BuscarDiagnostico", "Nomdiagnostico2", {}, "tsMipres"),
               {.field = "TempFac", .label = "En la entrega :", .kind = EditorKind::Calc, .format = "#,##0.00", .sheet = "tsMipres"},
               {.field = "TempAlm", .label = "En almacenamiento :", .kind = EditorKind::Calc, .format = "#,##0.00",
                .sheet = "tsMipres"}},
    .sheets = {{.objectName = "tsAdicional", .caption = "Información Adicional"},
               {.objectName = "tsMipres", .caption = " No PBS / MIPRES "}},
    .lockedOnModify = {"dbTipoDocId", "dbDocumento", "dbCodigoSede", "dbNumeroNit", "dbTipoSerId", "dbCodigoBod"},
    .checks = {siteCheck(), warehouseCheck(), insurerCheck(), prescriberCheck(), diagnosis("dbDiagnostico1", "Nomdiagnostico1"),
               diagnosis("dbDiagnostico2", "Nomdiagnostico2")},
    .saveMethod = "ActualizarFacturaHSP",
    .saveClass = "THospital",
    .resultName = "Factura",
};

// The insurer fields an invoice takes from a patient or a contract.
const char* const kInsurer[] = {"EntidadId", "CodigoFdo", "NombreFdo", "TerceroId"};

void copyFields(TClientDataSet& AFrom, TClientDataSet& ATo, std::initializer_list<const char*> ANames)
{
    for (const char* name : ANames)
        if (TField* f = AFrom.Active() && !AFrom.IsEmpty() ? AFrom.FindField(QLatin1String(name)) : nullptr)
            put(ATo, QLatin1String(name), f->Value());
}

} // namespace

class TfrmHealthInvoicesEdit : public CatalogEditorForm {
public:
    explicit TfrmHealthInvoicesEdit(QObject* AOwner = nullptr) : CatalogEditorForm(kEdit, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        FLoading = true;
        FormHelpers::ScopeExit loaded([this] { FLoading = false; });
        FTipoFactura = AParams.values(QStringLiteral("TipoFactura")).trimmed().toUpper();
        FAlcance = FTipoFactura == QLatin1String("T") ? QStringLiteral("PF") : QStringLiteral("FV");
        FCita = getClientDataSet(AParams, QStringLiteral("Cita"));
        prepareParams(AParams, FAlcance);
        CatalogEditorForm::doCreateForm(AParams);
    }

protected:
    void afterBuild() override
    {
        mmCausaAnul = addAnnulPanel(*this);
        dm()->tbContrato->Close();
        if (FCita && FCita->Active() && !FCita->IsEmpty())
            CopyRecordCDS(FCita, dm()->tbCita, true);

        // The patient: created or changed in the beneficiary editor.
        btBeneficiario = new QPushButton(QStringLiteral("Crear/Modificar Beneficiario"), tsCaptura());
        btBeneficiario->setObjectName(QStringLiteral("btBeneficiario"));
        // "Identificación :" holds the look-up, the patient's button, the identification
        // type and the patient's name, in this order.
        intoEditorCell(*this, QStringLiteral("dbNumeroNit"), {btBeneficiario, control(QStringLiteral("dbTipoDoc"))});
        connect(btBeneficiario, &QPushButton::clicked, this, guardedSlot([this](bool) { abrirBeneficiario(); }));
        lbObjeto = qobject_cast<QLabel*>(control(QStringLiteral("lbObjeto")));
        lbObjeto->setWordWrap(true);
        numberBesideType(*this);
        lbDespachos = new QLabel(QStringLiteral("<a href=\"#\">Despachos anteriores</a>"), sheet(QStringLiteral("tsMipres")));
        lbDespachos->setObjectName(QStringLiteral("lbDespachos"));
        if (auto* g = qobject_cast<QGridLayout*>(sheet(QStringLiteral("tsMipres"))->layout()))
            g->addWidget(lbDespachos, g->rowCount(), 1);
        connect(lbDespachos, &QLabel::linkActivated, this, [this](const QString&) { guarded([this] { despachos(); }); });

        const CodeCheckEnv env = codeCheckEnv();
        CodeCheck tipo = documentTypeCheck(QStringLiteral("dbTipoDocId"),
                                           {.notFound = QStringLiteral("El tipo de documento especificado no es válido"),
                                            .scopes = {FAlcance},
                                            .wrongScope = QStringLiteral("El tipo de documento especificado no corresponde a Factura de venta")});
        tipo.assign = {{QStringLiteral("NombreTDoc"), QStringLiteral("NombreTDoc")}};
        tipo.after = [this](TClientDataSet& reply, DataEditor&) {
            takeDocumentType(*this, reply, QStringLiteral("dbTipoSerId"));
            if (text(*tbRegistro(), QStringLiteral("BodegaId")).toLongLong() == 0)
                RecuperarBodegaSede();
        };
        bindCodeCheck(*editor(QStringLiteral("dbTipoDocId")), tipo, env);

        CodeCheck sede = siteCheck();
        sede.after = [this](TClientDataSet&, DataEditor&) { RecuperarBodegaSede(); };
        bindCodeCheck(*editor(QStringLiteral("dbCodigoSede")), sede, env);

        // The patient by identification: the type is the look-up's focused row's.
        CodeCheck paciente{.objectName = QStringLiteral("dbNumeroNit"),
                           .method = QStringLiteral("getBeneficiXNit"),
                           .params = {{.src = CodeCheckParam::Computed, .name = QStringLiteral("TipoDoc"),
                                       .compute = [this] { return lookupTipoDoc(); }},
                                      {.src = CodeCheckParam::Text, .name = QStringLiteral("NumeroNit")}},
                           .target = QStringLiteral("tbBenefici"),
                           .refusals = {{.kind = CodeRefusal::NoRow, .message = kNoEncontrado}}};
        paciente.after = [this](TClientDataSet& reply, DataEditor& ed) { takePatient(reply, ed.editValue().toString()); };
        bindCodeCheck(*editor(QStringLiteral("dbNumeroNit")), paciente, env);

        if (auto* atencion = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbTipoAtenId"))))
            atencion->OnChange = [this] { guarded([this] { tipoAtencionElegido(); }); };
        if (auto* contrato = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbContratoId"))))
            contrato->OnChange = [this] { contratoElegido(); };
        if (auto* periodos = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbPeriodos"))))
            periodos->OnChange = [this] { entregas(); };
        control(QStringLiteral("dbRegimen"))->setEnabled(false);
    }

    void CrearRegistroNuevo() override
    {
        ensureFields(*tbRegistro(), dm()->tbBeneficiaFld->FieldDefs());
        if (FTipoFactura != QLatin1String("T"))
            requireOpenCashBox(*this);
        CatalogEditorForm::CrearRegistroNuevo();
    }

    void onNewRecord(TClientDataSet& rec) override
    {
        writeSessionDefaults(*this, rec);
        if (!FTipoFactura.isEmpty())
            put(rec, QStringLiteral("TipoFactura"), FTipoFactura);
        put(rec, QStringLiteral("Domicilio"), QStringLiteral("F"));
        put(rec, QStringLiteral("Priorizado"), QStringLiteral("N"));
        if (dm()->tbCita->Active() && !dm()->tbCita->IsEmpty())
            CargarDatosCita(rec);
    }

    void ModificarRegistro() override
    {
        ensureFields(*tbRegistro(), dm()->tbBeneficiaFld->FieldDefs());
        CatalogEditorForm::ModificarRegistro();
        TClientDataSet& rec = *tbRegistro();
        VerificarTipoAtencion(text(rec, QStringLiteral("TipoAtenId")));
        TTCPClientCall call(svrCont(), QStringLiteral("getBeneficiarioXHistoria"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaId"), int64_t(text(rec, QStringLiteral("HistoriaId")).toLongLong()));
        call->getDataSet(dm()->tbBenefici, nullptr, QStringLiteral("result"), true);
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        TClientDataSet& rec = *tbRegistro();
        applyRights(*this, healthinvoicing::healthVariantSuffix(FTipoFactura));
        if (FOperacion() != rcAdd || !FNumeroManual)
            control(QStringLiteral("dbDocumento"))->setEnabled(FNumeroManual && FOperacion() == rcAdd);
        mostrarAtencion(text(rec, QStringLiteral("TipoAtenId")));
        entregas();
        // CargarDatosForma
        const bool dispensing = FTipoFactura == QLatin1String("P");
        if (dispensing || FTipoFactura == QLatin1String("T")) {
            const QString caption = dispensing ? QStringLiteral("Despacho de Formulas Médicas ") : QStringLiteral("Cotización ");
            setCaption(caption);
            tsCaptura()->setCaption(caption);
        }
        setShown(*this, QStringLiteral("FormulaNro"), dispensing);
        setShown(*this, QStringLiteral("Domicilio"), dispensing);
        finishOperation(*this, *mmCausaAnul, QStringLiteral("No se ha especificado la causa de la Anulación"), 10,
                      QStringLiteral("No se ha especificado la causa de la Anulación. Especificar al menos 10 caracteres"));
    }

    void extraChecks() override
    {
        TClientDataSet& rec = *tbRegistro();
        const auto need = [&](const char* AField, const char* AMessage, bool AWhen = true) {
            if (AWhen && text(rec, QLatin1String(AField)).trimmed().isEmpty())
                RaiseException(control(QLatin1String(AField)), QString::fromUtf8(AMessage));
        };
        const auto enabled = [this](const char* AField) { return control(QLatin1String(AField))->isEnabled(); };
        need("TipoDocId", "No se ha especificado el tipo de Factura");
        if (enabled("Documento") && text(rec, QStringLiteral("Documento")).toLongLong() <= 0)
            RaiseException(control(QStringLiteral("Documento")), QStringLiteral("No se ha especificado el Número de Factura"));
        need("CodigoSede", "No se ha especificado la sede en la cual se Factura");
        if (qobject_cast<ImageComboBox*>(control(QStringLiteral("TipoSerId")))->ItemIndex() < 0)
            RaiseException(control(QStringLiteral("TipoSerId")), QStringLiteral("No se ha especificado el Tipo de Atención Solicitada"));
        need("NumeroNit", "No se ha especificado la Identificación del Cliente");
        need("CodigoFdo", "No se ha especificado la Entidad / Aseguradora", enabled("CodigoFdo"));
        if (!control(QStringLiteral("ContratoId"))->isHidden() && text(rec, QStringLiteral("ContratoId")).toInt() <= 0)
            RaiseException(control(QStringLiteral("ContratoId")),
                           QStringLiteral("No se ha seleccionado un contrato para el registro del paciente"));
        if (!control(QStringLiteral("FormulaNro"))->isHidden()) {
            if (text(rec, QStringLiteral("FormulaNro")).toLongLong() <= 0)
                RaiseException(control(QStringLiteral("FormulaNro")), QStringLiteral("No se ha seleccionado el Número de Formula Médica"));
            formulaYaFacturada(rec);
        }
    }

private:
    TdmHealthInvoices* dm() const { return static_cast<TdmHealthInvoices*>(dmLocal()); }

    // The identification type of the look-up's focused row ("" when none).
    QString lookupTipoDoc() const
    {
        auto* combo = qobject_cast<LookupComboBox*>(control(QStringLiteral("dbNumeroNit")));
        LookupBinder* binder = combo ? binderOf(combo) : nullptr;
        const QVariant v = binder ? binder->highlightedValue(combo, 1) : QVariant();
        return v.isNull() ? QString() : v.toString();
    }

    void takePatient(TClientDataSet& APatient, const QString& ATyped)
    {
        TClientDataSet& rec = *tbRegistro();
        copyFields(APatient, rec, {"NombreBen", "HistoriaId", "TipoDoc", "Edad", "SexoCalc", "DiscapacidadCalc", "SexoMF", "FechaNac"});
        put(rec, QStringLiteral("TipoDocBen"), text(APatient, QStringLiteral("TipoDoc")));
        put(rec, QStringLiteral("NumeroBen"), ATyped);
        copyFields(APatient, rec, {"EntidadId", "CodigoFdo", "NombreFdo", "TerceroId"});
        const QString atencion = text(rec, QStringLiteral("TipoAtenId"));
        if (!atencion.isEmpty())
            VerificarTipoAtencion(atencion);
    }

    void tipoAtencionElegido()
    {
        if (FLoading || FRestoring)
            return;
        auto* combo = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbTipoAtenId")));
        const QString atencion = combo->editValue().toString();
        if (atencion.isEmpty())
            return;
        // Still the attention before: the choice is written once this handler returns.
        const QString anterior = text(*tbRegistro(), QStringLiteral("TipoAtenId"));
        try {
            VerificarTipoAtencion(atencion);
        } catch (...) {
            // Refused: the invoice keeps the attention it had, and its contracts are
            // offered again as they stand (the invoice's own values untouched).
            FRestoring = true;
            FormHelpers::ScopeExit restored([this] { FRestoring = false; });
            FormHelpers::selectValue(combo, anterior);
            if (!anterior.isEmpty() && anterior != atencion) {
                FLoading = true;
                FormHelpers::ScopeExit loaded([this] { FLoading = false; });
                try {
                    VerificarTipoAtencion(anterior);
                } catch (...) {
                    // The refusal is what the user is told; lists that cannot be read
                    // again stay as they are.
                }
            }
            throw;
        }
    }

    TClientDataSet& call(const QString& AMethod, std::initializer_list<std::pair<const char*, QVariant>> AParams, TClientDataSet& AInto)
    {
        TTCPClientCall c(svrCont(), AMethod, QStringLiteral("THospital"));
        for (const auto& [name, value] : AParams)
            if (value.typeId() == QMetaType::QString)
                c->AddParam(QLatin1String(name), value.toString());
            else
                c->AddParam(QLatin1String(name), int64_t(value.toLongLong()));
        // This call's rows alone: a reply without them leaves none of another patient's,
        // appointment's or site's.
        takeReplyTable(c.client(), &AInto, nullptr, QStringLiteral("result"), true);
        return AInto;
    }

    void VerificarTipoAtencion(const QString& AAtencion)
    {
        // The contract written here is the attention's own: choosing it copies nothing more.
        FQuiet = true;
        FormHelpers::ScopeExit quiet([this] { FQuiet = false; });
        TClientDataSet& rec = *tbRegistro();
        TClientDataSet& contratos = *dm()->tbContrato;
        if (AAtencion == QLatin1String("C")) {
            call(QStringLiteral("getContratosBen"), {{"HistoriaId", text(rec, QStringLiteral("HistoriaId")).toLongLong()}}, contratos);
            llenarContratos();
            if (!FLoading && contratos.Active() && !contratos.IsEmpty()) {
                contratos.First();
                tomarContrato(contratos);
            } else if (!FLoading) {
                // A patient without contracts keeps none: not another patient's, nor the
                // event or private one of the attention chosen before.
                put(rec, QStringLiteral("ContratoId"), QVariant());
                lbObjeto->clear();
            }
        } else if (AAtencion == QLatin1String("E")) {
            call(QStringLiteral("getContratoXNumero"), {{"ContratoNro", kContratoEvento}}, contratos);
            if (!contratos.Active() || contratos.IsEmpty()) {
                llenarContratos();
                throw AppError(HealthTexts::SinContratoEvento);
            }
            // Without a contract the insurer is the patient's.
            if (!FLoading)
                for (const char* name : kInsurer)
                    if (TField* f = dm()->tbBenefici->Active() && !dm()->tbBenefici->IsEmpty()
                                        ? dm()->tbBenefici->FindField(QLatin1String(name))
                                        : nullptr)
                        put(rec, QLatin1String(name), f->Value());
            llenarContratos();
            if (!FLoading)
                put(rec, QStringLiteral("ContratoId"), contratos.FieldByName(QStringLiteral("ContratoId"))->Value());
        } else if (AAtencion == QLatin1String("P")) {
            contratos.Close();
            {
                TTCPClientCall c(svrCont(), QStringLiteral("getContratoParticular"), QStringLiteral("THospital"));
                c->getDataSet(&contratos, nullptr, QStringLiteral("result"), true);
            }
            llenarContratos();
            if (!contratos.Active() || contratos.IsEmpty())
                throw AppError(HealthTexts::SinContratoParticular);
            if (!FLoading)
                tomarContrato(contratos);
        }
        mostrarAtencion(AAtencion);
    }

    // The contract an attention takes for the invoice, with its insurer, and with the
    // regime, the authorization rule and the object a contract chosen from the list
    // brings: nothing of the contract taken before stays behind.
    void tomarContrato(TClientDataSet& AContrato)
    {
        TClientDataSet& rec = *tbRegistro();
        copyFields(AContrato, rec, {"EntidadId", "CodigoFdo", "NombreFdo", "TerceroId", "Regimen", "RequiereAut"});
        put(rec, QStringLiteral("ContratoId"), AContrato.FieldByName(QStringLiteral("ContratoId"))->Value());
        lbObjeto->setText(text(AContrato, QStringLiteral("Objeto")));
    }

    // The contract list rebuilt from tbContrato, its change handler detached meanwhile.
    void llenarContratos()
    {
        auto* combo = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbContratoId")));
        const auto handler = combo->OnChange;
        combo->OnChange = nullptr;
        FormHelpers::ScopeExit attach([combo, handler] { combo->OnChange = handler; });
        TClientDataSet& contratos = *dm()->tbContrato;
        combo->Items().Clear();
        if (contratos.Active())
            FormHelpers::fillImageCombo(combo, &contratos, QStringLiteral("ContratoNro"), QStringLiteral("ContratoId"));
        // The combo shows the record's contract again.
        FormHelpers::selectValue(combo, text(*tbRegistro(), QStringLiteral("ContratoId")));
    }

    void mostrarAtencion(const QString& AAtencion)
    {
        const bool evento = AAtencion == QLatin1String("E");
        setShown(*this, QStringLiteral("ContratoId"), !evento);
        lbObjeto->setVisible(!evento);
        control(QStringLiteral("dbCodigoFdo"))->setEnabled(evento);
    }

    void contratoElegido()
    {
        if (FLoading || FQuiet)
            return;
        TClientDataSet& contratos = *dm()->tbContrato;
        const QVariant id = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbContratoId")))->editValue();
        if (!contratos.Active() || !id.isValid())
            return;
        if (!contratos.Locate(QStringLiteral("ContratoId"), id.toInt())) {
            lbObjeto->clear();
            return;
        }
        lbObjeto->setText(text(contratos, QStringLiteral("Objeto")));
        // The insurer goes with its third party, who is billed.
        copyFields(
            contratos, *tbRegistro(), {"EntidadId", "CodigoFdo", "NombreFdo", "TerceroId", "Regimen", "RequiereAut"});
    }

    void RecuperarBodegaSede()
    {
        TClientDataSet& rec = *tbRegistro();
        TClientDataSet* sede = tbTrabajo();
        call(QStringLiteral("getSede"), {{"SedeId", text(rec, QStringLiteral("SedeId")).toLongLong()}}, *sede);
        if (text(*sede, QStringLiteral("FarmaciaId")).toLongLong() > 0) {
            put(rec, QStringLiteral("BodegaId"), sede->FieldByName(QStringLiteral("FarmaciaId"))->Value());
            put(rec, QStringLiteral("CodigoBod"), text(*sede, QStringLiteral("CodigoFar")));
            put(rec, QStringLiteral("NombreBod"), text(*sede, QStringLiteral("NombreFar")));
        }
    }

    void CargarDatosCita(TClientDataSet& rec)
    {
        TClientDataSet& cita = *dm()->tbCita;
        TClientDataSet* tipo = tbTrabajo();
        {
            TTCPClientCall c(svrCont(), QStringLiteral("getTipoDocBodegaFacturaSede"), QStringLiteral("THospital"));
            c->AddParam(QStringLiteral("CitaId"), int64_t(text(cita, QStringLiteral("CitaId")).toLongLong()));
            c->getDataSet(tipo, nullptr, QStringLiteral("result"), true);
            c->getDataSet(&cita, nullptr, QStringLiteral("Cita"), false);
        }
        if (tipo->Active() && !tipo->IsEmpty()) {
            copyFields(*tipo, rec, {"TipoDocId", "NombreTDoc", "BodegaId", "CodigoBod", "NombreBod"});
            FNumeroManual = text(*tipo, QStringLiteral("Numeracion")) == QLatin1String("M");
            control(QStringLiteral("dbDocumento"))->setEnabled(FNumeroManual);
        }
        copyFields(cita, rec, {"AutorizaNro", "NumeroNit"});
        TClientDataSet& paciente = *dm()->tbBenefici;
        call(QStringLiteral("getBeneficiXNit"), {{"TipoDoc", text(cita, QStringLiteral("TipoDoc"))}, {"NumeroNit", text(cita, QStringLiteral("NumeroNit"))}},
             paciente);
        if (!paciente.Active() || paciente.IsEmpty())
            throw AppError(kNoEncontrado);
        copyFields(paciente, rec, {"NombreBen", "HistoriaId", "TipoDoc", "SexoMF", "FechaNac"});
        VerificarTipoAtencion(QStringLiteral("C"));
        const QString fondo = text(cita, QStringLiteral("CodigoFdo"));
        put(rec, QStringLiteral("CodigoFdo"), fondo);
        if (text(cita, QStringLiteral("EstadoFdo")) != QLatin1String("AC"))
            throw AppError(QStringLiteral("La entidad Aseguradora ") + fondo + QStringLiteral(" no se encuentra Activa."));
        copyFields(cita, rec, {"NombreFdo", "TerceroId", "Regimen", "ContratoId"});
        put(rec, QStringLiteral("EntidadId"), cita.FindField(QStringLiteral("FondoId")) ? cita.FieldByName(QStringLiteral("FondoId"))->Value() : QVariant());
        lbObjeto->setText(text(cita, QStringLiteral("Objeto")));
    }

    // The deliveries offered are those of the periods chosen: the editor's while the user
    // changes it, the stored ones while the header is loaded (its editors are bound later).
    void entregas()
    {
        auto* periodos = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbPeriodos")));
        auto* entrega = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbEntrega")));
        TClientDataSet& rec = *tbRegistro();
        const QVariant chosen = periodos->editValue();
        const int n = std::max(1, chosen.isValid() ? chosen.toInt() : text(rec, QStringLiteral("Periodos")).toInt());
        entrega->Items().Clear();
        for (int i = 1; i <= n; ++i)
            entrega->Items().Add(QString::number(i), QString::number(i));
        // A delivery beyond the periods now chosen is no longer one of them.
        if (!FLoading && text(rec, QStringLiteral("Entrega")).toInt() > n)
            put(rec, QStringLiteral("Entrega"), QVariant());
        FormHelpers::selectValue(entrega, text(rec, QStringLiteral("Entrega")));
    }

    // A prescription billed already is confirmed before it is billed again; No ends the save quietly.
    void formulaYaFacturada(TClientDataSet& rec)
    {
        TClientDataSet& previas = *tbTrabajo();
        call(QStringLiteral("getFormulaNroxFact"),
             {{"FormulaNro", text(rec, QStringLiteral("FormulaNro")).toLongLong()}, {"HistoriaId", text(rec, QStringLiteral("HistoriaId")).toLongLong()}},
             previas);
        if (!previas.Active() || previas.IsEmpty())
            return;
        const QString pregunta = QStringLiteral("La Formula Medica YA se encuentra cargado en la Factura  ")
                                 + text(previas, QStringLiteral("TipoDocId")) + QLatin1Char('-') + text(previas, QStringLiteral("Documento"))
                                 + QStringLiteral(" del Beneficiario ") + text(previas, QStringLiteral("NumeroNit"))
                                 + QStringLiteral(" Confirma que desea continuar?");
        if (MessageService::instance().messageDlg(pregunta, mtWarning, mbYesNo, mbNo) != mrYes)
            Abort();
    }

    void abrirBeneficiario()
    {
        TClientDataSet& rec = *tbRegistro();
        const int historia = text(rec, QStringLiteral("NumeroNit")).trimmed().isEmpty() ? 0 : text(rec, QStringLiteral("HistoriaId")).toInt();
        StringList p{QStringLiteral("HistoriaId=%1").arg(historia), QStringLiteral("Operacion=%1").arg(historia <= 0 ? 0 : 1)};
        FormHelpers::showModalForm(*this, QStringLiteral("BENEFICIARIES.BPL"), QStringLiteral("TfrmBeneficiariesEdit"), p,
                                   [this](StringList& r) { beneficiarioFinish(r); });
    }

    void beneficiarioFinish(StringList& AResults)
    {
        TClientDataSet* ben = getClientDataSet(AResults, QStringLiteral("Beneficiario"));
        if (AResults.count() == 0 || !ben || !ben->Active() || ben->IsEmpty())
            return;
        TClientDataSet& rec = *tbRegistro();
        for (int i = 0; i < ben->FieldCount(); ++i)
            put(rec, ben->Fields(i)->FieldName(), ben->Fields(i)->Value());
        DataEditor* nit = editor(QStringLiteral("dbNumeroNit"));
        const QString error = runCodeCheck(*findCheck(), codeCheckEnv(), *nit, text(rec, QStringLiteral("NumeroNit")));
        if (!error.isEmpty()) {
            control(QStringLiteral("dbNumeroNit"))->setFocus();
            put(rec, QStringLiteral("NumeroNit"), QString());
            MessageService::instance().showMessage(error);
        }
    }

    const CodeCheck* findCheck()
    {
        if (!FPatientCheck)
            FPatientCheck = std::make_unique<CodeCheck>(CodeCheck{
                .objectName = QStringLiteral("dbNumeroNit"),
                .method = QStringLiteral("getBeneficiXNit"),
                .params = {{.src = CodeCheckParam::RecordField, .name = QStringLiteral("TipoDoc"), .field = QStringLiteral("TipoDoc")},
                           {.src = CodeCheckParam::Text, .name = QStringLiteral("NumeroNit")}},
                .target = QStringLiteral("tbBenefici"),
                .refusals = {{.kind = CodeRefusal::NoRow, .message = kNoEncontrado}},
                .after = [this](TClientDataSet& reply, DataEditor& ed) { takePatient(reply, ed.editValue().toString()); }});
        return FPatientCheck.get();
    }

    void despachos()
    {
        TClientDataSet& rec = *tbRegistro();
        if (text(rec, QStringLiteral("HistoriaId")).toInt() <= 0)
            return;
        StringList p{QStringLiteral("HistoriaId=") + text(rec, QStringLiteral("HistoriaId")),
                     QStringLiteral("NroTutela=") + text(rec, QStringLiteral("NroTutela"))};
        FormHelpers::showModalForm(*this, healthInvoicesLibrary(), QStringLiteral("TfrmHealthInvoicesDesp"), p);
    }

    QString FTipoFactura;
    QString FAlcance;
    bool FLoading = false;
    bool FQuiet = false;
    bool FRestoring = false;
    bool FNumeroManual = false;
    TClientDataSet* FCita = nullptr;
    Memo* mmCausaAnul = nullptr;
    QPushButton* btBeneficiario = nullptr;
    QLabel* lbObjeto = nullptr;
    QLabel* lbDespachos = nullptr;
    std::unique_ptr<CodeCheck> FPatientCheck;
};

QUORLA_REGISTER_FORM(TfrmHealthInvoicesEdit);
