// The patient invoice header: the open cash box (not for quotations), the new row's
// defaults, the type of attention with its contract and insurer, the patient looked up,
// the prescription billed before, and the annulment's cause.
#include "health/healthinvoices/tests/dialogs/DialogFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/system/SystemInfo.h"

namespace healthinv {
namespace {

const QStringList kEditCols{"TipoDocId:S4", "NombreTDoc", "Documento:L", "FechaDoc:D", "Estado:S2", "TipoFactura:S1",
                            "TipoAtenId:S1", "SedeId:I", "CodigoSede:S20", "NombreSede", "SucursalId:I", "TipoSerId:S1",
                            "PuestoPC:S60", "HistoriaId:I", "NumeroNit:S20", "TipoDoc:S5", "NombreBen", "SexoMF:S1",
                            "FechaNac:D", "TipoDocBen:S5", "NumeroBen:S20", "EntidadId:I", "CodigoFdo:S20", "NombreFdo",
                            "TerceroId:I", "Regimen:S1", "ContratoId:I", "RequiereAut:S1", "AutorizaNro:S20", "BodegaId:I",
                            "CodigoBod:S20", "NombreBod", "FormulaNro:I", "Domicilio:S1", "Priorizado:S1", "Descripcion",
                            "prescripcion:S20", "IDSuministro:S20", "IDFacturacion:S20", "FecPrescripcion:D",
                            "NroTutela:S20", "FecTutela:D", "NomJuzado", "Periodos:I", "Entrega:I", "Diagnostico1:S10",
                            "Nomdiagnostico1", "Diagnostico2:S10", "Nomdiagnostico2", "TempFac:F", "TempAlm:F",
                            "EntidadOrdn:I", "CodigoOrdn:S20", "NombreOrdn"};
const QStringList kContratoCols{"ContratoId:I", "ContratoNro:S20", "Objeto", "TipoCont:S1", "EntidadId:I", "CodigoFdo:S20",
                                "NombreFdo", "Regimen:S1", "RequiereAut:S1", "TerceroId:I"};
const QStringList kBenCols{"HistoriaId:I", "TipoDoc:S5", "NumeroNit:S20", "NombreBen", "SexoMF:S1", "FechaNac:D",
                           "EntidadId:I", "CodigoFdo:S20", "NombreFdo", "TerceroId:I"};

QVariantList editRow(const char* tipoFactura = "", const char* atencion = "C", int formula = 0)
{
    return {"FV", "FACTURA", 14, naive::dateTime(2024, 3, 1), "AC", tipoFactura, atencion, 2, "S02", "SEDE NORTE", 1, "A",
            "PC1", 9001, "123", "CC", "ANA PEREZ", "F", naive::dateTime(1990, 6, 15), "CC", "123", 8, "EPS01", "SALUD TOTAL",
            77, "C", 5, "N", "", 3, "B01", "FARMACIA", formula, "F", "N", "", "", "", "", QVariant(), "", QVariant(), "", 1, 1,
            "", "", "", "", 0, 0, 0, "", ""};
}

class EditDialog : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,FEC=S"));
        load(editRow());
        reply(QStringLiteral("TContable.getMiCajaActiva"),
              Reply().table(QStringLiteral("result"), {"CajaId:I"}, {{4}}).table(QStringLiteral("Usuario"), {"UsuarioId:I"}, {{1}}).json());
        reply(QStringLiteral("THospital.getContratosBen"),
              Reply().table(QStringLiteral("result"), kContratoCols,
                            {{5, "C-2024-01", "PLAN DE BENEFICIOS", "E", 8, "EPS01", "SALUD TOTAL", "C", "N", 77},
                             {6, "C-2024-02", "PYP", "E", 9, "EPS02", "OTRA EPS", "S", "S", 78}}).json());
        reply(QStringLiteral("THospital.getContratoXNumero"),
              Reply().table(QStringLiteral("result"), kContratoCols, {{1, "CON000", "EVENTO", "E", 0, "", "", "", "N", 0}}).json());
        reply(QStringLiteral("THospital.getContratoParticular"),
              Reply().table(QStringLiteral("result"), kContratoCols, {{2, "PAR000", "PARTICULAR", "P", 50, "PAR000", "PARTICULARES", "P", "N", 90}}).json());
        reply(QStringLiteral("THospital.getBeneficiXNit"),
              Reply().table(QStringLiteral("result"), kBenCols, {{9001, "CC", "123", "ANA PEREZ", "F", naive::dateTime(1990, 6, 15), 8, "EPS01", "SALUD TOTAL", 77}}).json());
        reply(QStringLiteral("THospital.getBeneficiarioXHistoria"),
              Reply().table(QStringLiteral("result"), kBenCols, {{9001, "CC", "123", "ANA PEREZ", "F", naive::dateTime(1990, 6, 15), 8, "EPS01", "SALUD TOTAL", 77}}).json());
        reply(QStringLiteral("THospital.getFormulaNroxFact"),
              Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "NumeroNit:S20"}, {}).json());
        reply(QStringLiteral("THospital.ActualizarFacturaHSP"), Reply().table(QStringLiteral("result"), kEditCols, {editRow()}).json());
        reply(QStringLiteral("THospital.AnularFacturaHSP"), Reply().table(QStringLiteral("result"), kEditCols, {editRow()}).json());
    }
    void load(const QVariantList& row)
    {
        reply(QStringLiteral("THospital.getFacturaVentaHSPTIng"),
              Reply()
                  .table(QStringLiteral("result"), kEditCols, {row})
                  .table(QStringLiteral("TipoIng"), {"NombreTSer", "TipoSerId:S1"}, {{"AMBULATORIO", "A"}, {"HOSPITALARIO", "H"}})
                  .table(QStringLiteral("Regimen"), {"NombreReg", "Regimen:S1"}, {{"CONTRIBUTIVO", "C"}, {"SUBSIDIADO", "S"}})
                  .json());
    }
    static void chooseAttention(TfrmBase& f, const char* value)
    {
        auto* combo = fd::find<ImageComboBox>(&f, QStringLiteral("dbTipoAtenId"));
        combo->setItemIndex(combo->Items().indexOfValue(QLatin1String(value)));
    }
    const QStringList kModify{"TipoDocId=FV", "Documento=14", "Operacion=1"};
};

TEST_F(EditDialog, ANewInvoiceNeedsAnOpenCashBoxButAQuotationDoesNot)
{
    reply(QStringLiteral("TContable.getMiCajaActiva"), Reply().table(QStringLiteral("result"), {"CajaId:I"}, {}).json());
    bool shown = false;
    runModal(QStringLiteral("TfrmHealthInvoicesEdit"), {"Operacion=0"}, [&shown](TfrmBase&) { shown = true; });
    EXPECT_FALSE(shown);
    EXPECT_EQ(createError, QStringLiteral("No es posible Crear la Factura. No tiene una CAJA abierta para este puesto de trabajo (")
                               + SystemInfo::computerName() + QLatin1Char(')'));
    EXPECT_FALSE(anyAlive(QStringLiteral("TfrmHealthInvoicesEdit")));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getMiCajaActiva")), QStringList{"PCName=" + SystemInfo::computerName()});

    const int asked = calls(QStringLiteral("TContable.getMiCajaActiva")).size();
    workParam(QStringLiteral("TIPOSERID"), QStringLiteral("H"));
    runModal(QStringLiteral("TfrmHealthInvoicesEdit"), {"Operacion=0", "TipoFactura=T"}, [&](TfrmBase& f) {
        shown = true;
        EXPECT_EQ(f.Caption(), QStringLiteral("Cotización "));
        EXPECT_EQ(value(f, "FechaDoc"), naive::today().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(value(f, "TipoAtenId"), QStringLiteral("C"));
        EXPECT_EQ(value(f, "Estado"), QStringLiteral("AC"));
        EXPECT_EQ(value(f, "PuestoPC"), SystemInfo::computerName());
        EXPECT_EQ(value(f, "TipoSerId"), QStringLiteral("H"));
        EXPECT_EQ(value(f, "TipoFactura"), QStringLiteral("T"));
        EXPECT_EQ(value(f, "Domicilio"), QStringLiteral("F"));
        EXPECT_EQ(value(f, "Priorizado"), QStringLiteral("N"));
        EXPECT_EQ(value(f, "HistoriaId"), QString()) << "the load's row is not kept";
        EXPECT_FALSE(w(f, "dbFormulaNro")->isVisible());
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(calls(QStringLiteral("TContable.getMiCajaActiva")).size(), asked) << "a quotation asks for no cash box";
}

TEST_F(EditDialog, TheTypeOfAttentionDecidesTheContractAndWhereTheInsurerComesFrom)
{
    runModal(QStringLiteral("TfrmHealthInvoicesEdit"), kModify, [this](TfrmBase& f) {
        // While loading the contracts only fill the list: the stored insurer stays.
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getContratosBen")), QStringList{"HistoriaId=9001"});
        EXPECT_EQ(value(f, "ContratoId"), QStringLiteral("5"));
        EXPECT_EQ(value(f, "EntidadId"), QStringLiteral("8"));
        EXPECT_TRUE(w(f, "dbContratoId")->isVisible());
        EXPECT_FALSE(w(f, "dbCodigoFdo")->isEnabled());
        for (const char* name : {"dbTipoDocId", "dbDocumento", "dbCodigoSede", "dbNumeroNit", "dbTipoSerId", "dbCodigoBod"})
            EXPECT_FALSE(w(f, name)->isEnabled()) << name;

        chooseAttention(f, "E");
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getContratoXNumero")), QStringList{"ContratoNro=CON000"});
        EXPECT_FALSE(w(f, "dbContratoId")->isVisible());
        EXPECT_TRUE(w(f, "dbCodigoFdo")->isEnabled());
        EXPECT_EQ(value(f, "ContratoId"), QStringLiteral("1"));
        EXPECT_EQ(value(f, "CodigoFdo"), QStringLiteral("EPS01")) << "the patient's insurer";

        chooseAttention(f, "P");
        EXPECT_EQ(calls(QStringLiteral("THospital.getContratoParticular")).size(), 1);
        EXPECT_EQ(value(f, "ContratoId"), QStringLiteral("2"));
        EXPECT_EQ(value(f, "CodigoFdo"), QStringLiteral("PAR000"));
        EXPECT_TRUE(w(f, "dbContratoId")->isVisible());
        EXPECT_FALSE(w(f, "dbCodigoFdo")->isEnabled());

        // A contract chosen brings its insurer and regime.
        chooseAttention(f, "C");
        auto* contrato = fd::find<ImageComboBox>(&f, QStringLiteral("dbContratoId"));
        contrato->setItemIndex(contrato->Items().indexOfValue(QStringLiteral("6")));
        EXPECT_EQ(value(f, "CodigoFdo"), QStringLiteral("EPS02"));
        EXPECT_EQ(value(f, "Regimen"), QStringLiteral("S"));
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbObjeto"))->text(), QStringLiteral("PYP"));

        // Without the event contract the choice is refused.
        reply(QStringLiteral("THospital.getContratoXNumero"), Reply().table(QStringLiteral("result"), kContratoCols, {}).json());
        chooseAttention(f, "E");
        EXPECT_EQ(messages.texts().last(), QStringLiteral("No se encontró definición del contrato para atención por Evento (CON000)"));
    });
}

// An attention whose contract is not defined is refused: the invoice keeps the attention
// it had, with its contracts, and is not saved as the one refused.
TEST_F(EditDialog, TheNumberAndThePatientsTypeReadOnTheirRowsAndTheContractsObjectBelowTheContract)
{
    runModal(QStringLiteral("TfrmHealthInvoicesEdit"), {"Operacion=0"}, [](TfrmBase& f) {
        ASSERT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("123")), QString());
        expectNumberBesideType(f);
        // "Identificación :" holds the look-up, the patient's button, the type and the name.
        EXPECT_NEAR(middle(f, "btBeneficiario"), middle(f, "dbNumeroNit"), 4);
        EXPECT_NEAR(middle(f, "dbTipoDoc"), middle(f, "dbNumeroNit"), 4);
        EXPECT_LT(at(f, "dbNumeroNit").x(), at(f, "btBeneficiario").x());
        EXPECT_LT(at(f, "btBeneficiario").x(), at(f, "dbTipoDoc").x());
        EXPECT_LT(at(f, "dbTipoDoc").x(), at(f, "dbNombreBen").x());
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("lbTipoDoc")), nullptr) << "the type has no caption of its own";
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("dbTipoDoc"))->text(), QStringLiteral("CC"));
        // The contract's object sits under the contract, and shows it.
        EXPECT_GT(at(f, "lbObjeto").y(), middle(f, "dbContratoId"));
        EXPECT_LT(at(f, "lbObjeto").y(), at(f, "dbAutorizaNro").y());
        EXPECT_EQ(at(f, "lbObjeto").x(), at(f, "dbContratoId").x());
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbObjeto"))->text(), QStringLiteral("PLAN DE BENEFICIOS"));
    });
}

TEST_F(EditDialog, AnAttentionRefusedLeavesTheOneBefore)
{
    reply(QStringLiteral("THospital.getContratoXNumero"),
        Reply().table(QStringLiteral("result"), kContratoCols, {}).json());
    reply(QStringLiteral("THospital.getContratoParticular"),
        Reply().table(QStringLiteral("result"), kContratoCols, {}).json());
    runModal(QStringLiteral("TfrmHealthInvoicesEdit"), kModify, [this](TfrmBase& f) {
        auto* atencion = fd::find<ImageComboBox>(&f, QStringLiteral("dbTipoAtenId"));
        auto* contrato = fd::find<ImageComboBox>(&f, QStringLiteral("dbContratoId"));
        for (const char* refused : {"E", "P"}) {
            SCOPED_TRACE(refused);
            // As the user picks it from the list.
            atencion->QComboBox::setCurrentIndex(atencion->Items().indexOfValue(QLatin1String(refused)));
            EXPECT_TRUE(messages.texts().last().startsWith(QStringLiteral("No se encontró definición del contrato")));
            EXPECT_EQ(value(f, "TipoAtenId"), QStringLiteral("C"));
            EXPECT_EQ(atencion->editValue().toString(), QStringLiteral("C"));
            EXPECT_EQ(value(f, "ContratoId"), QStringLiteral("5"));
            EXPECT_EQ(contrato->Items().Count(), 2) << "the patient's contracts are still offered";
            EXPECT_EQ(contrato->editValue().toString(), QStringLiteral("5"));
            EXPECT_TRUE(w(f, "dbContratoId")->isVisible());
            EXPECT_FALSE(w(f, "dbCodigoFdo")->isEnabled());
        }
        accept(f);
    });
    EXPECT_EQ(
        savedRecord(QStringLiteral("THospital.ActualizarFacturaHSP")).value(QStringLiteral("TipoAtenId")).toString(),
        QStringLiteral("C"));
}

// Under a contract the invoice's contract is one of the patient's: a patient without
// contracts, reached by another identification or by going back to "Contrato" from
// another attention, keeps none, and the save asks for one.
TEST_F(EditDialog, APatientWithoutContractsKeepsNoContractOfAnotherPatientOrAttention)
{
    const QByteArray sinContratos = Reply().table(QStringLiteral("result"), kContratoCols, {}).json();
    runModal(QStringLiteral("TfrmHealthInvoicesEdit"), {"Operacion=0"}, [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("123")), QString());
        ASSERT_EQ(value(f, "ContratoId"), QStringLiteral("5"));
        reply(QStringLiteral("THospital.getBeneficiXNit"),
              Reply().table(QStringLiteral("result"), kBenCols,
                            {{9002, "CC", "456", "LUIS GOMEZ", "M", naive::dateTime(1985, 1, 10), 8, "EPS01", "SALUD TOTAL", 77}}).json());
        reply(QStringLiteral("THospital.getContratosBen"), sinContratos);
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("456")), QString());
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getContratosBen")), QStringList{"HistoriaId=9002"});
        EXPECT_EQ(value(f, "ContratoId"), QString());
    });

    runModal(QStringLiteral("TfrmHealthInvoicesEdit"), kModify, [&](TfrmBase& f) {
        chooseAttention(f, "P");
        ASSERT_EQ(value(f, "ContratoId"), QStringLiteral("2"));
        reply(QStringLiteral("THospital.getContratosBen"), sinContratos);
        chooseAttention(f, "C");
        EXPECT_EQ(value(f, "ContratoId"), QString());
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbObjeto"))->text(), QString());
        EXPECT_EQ(acceptRefused(f), QStringLiteral("No se ha seleccionado un contrato para el registro del paciente"));
    });
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarFacturaHSP")).isEmpty());
}

// Another patient whose contracts are answered without the table takes none of the
// patient before's contracts.
TEST_F(EditDialog, APatientWhoseContractsAreAnsweredWithoutTheTableTakesNoneOfThePatientBefore)
{
    runModal(QStringLiteral("TfrmHealthInvoicesEdit"), {"Operacion=0"}, [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("123")), QString());
        ASSERT_EQ(value(f, "ContratoId"), QStringLiteral("5"));
        reply(QStringLiteral("THospital.getBeneficiXNit"),
              Reply().table(QStringLiteral("result"), kBenCols,
                            {{9002, "CC", "456", "LUIS GOMEZ", "M", naive::dateTime(1985, 1, 10), 8, "EPS01", "SALUD TOTAL", 77}}).json());
        reply(QStringLiteral("THospital.getContratosBen"), Reply().value(QStringLiteral("Total"), 0).json());
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("456")), QString());
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getContratosBen")), QStringList{"HistoriaId=9002"});
        EXPECT_EQ(value(f, "ContratoId"), QString());
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbObjeto"))->text(), QString());
    });
}

// The contract the attention takes brings its regime, its authorization rule and its
// object, as one chosen from the list does: none of them stays from the contract before.
TEST_F(EditDialog, TheContractTakenBringsItsRegimeAndAuthorizationRule)
{
    runModal(QStringLiteral("TfrmHealthInvoicesEdit"), {"Operacion=0"}, [&](TfrmBase& f) {
        const auto objeto = [&f] { return fd::find<QLabel>(&f, QStringLiteral("lbObjeto"))->text(); };
        ASSERT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("123")), QString());
        ASSERT_EQ(value(f, "ContratoId"), QStringLiteral("5"));
        EXPECT_EQ(value(f, "Regimen"), QStringLiteral("C"));
        EXPECT_EQ(value(f, "RequiereAut"), QStringLiteral("N"));
        EXPECT_EQ(objeto(), QStringLiteral("PLAN DE BENEFICIOS"));

        auto* contrato = fd::find<ImageComboBox>(&f, QStringLiteral("dbContratoId"));
        contrato->setItemIndex(contrato->Items().indexOfValue(QStringLiteral("6")));
        ASSERT_EQ(value(f, "Regimen"), QStringLiteral("S"));
        ASSERT_EQ(value(f, "RequiereAut"), QStringLiteral("S"));
        EXPECT_EQ(value(f, "CodigoFdo"), QStringLiteral("EPS02"));
        EXPECT_EQ(value(f, "TerceroId"), QStringLiteral("78")) << "the third party of the insurer billed";

        reply(QStringLiteral("THospital.getBeneficiXNit"),
            Reply()
                .table(QStringLiteral("result"), kBenCols,
                    {{9002, "CC", "456", "LUIS GOMEZ", "M", naive::dateTime(1985, 1, 10), 8, "EPS01", "SALUD TOTAL",
                        77}})
                .json());
        reply(QStringLiteral("THospital.getContratosBen"),
            Reply()
                .table(QStringLiteral("result"), kContratoCols,
                    {{7, "C-2024-07", "EVENTOS MENORES", "E", 8, "EPS01", "SALUD TOTAL", "C", "N", 77}})
                .json());
        ASSERT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("456")), QString());
        EXPECT_EQ(value(f, "ContratoId"), QStringLiteral("7"));
        EXPECT_EQ(value(f, "Regimen"), QStringLiteral("C")) << "not the regime of the other patient's contract";
        EXPECT_EQ(value(f, "RequiereAut"), QStringLiteral("N"));
        EXPECT_EQ(objeto(), QStringLiteral("EVENTOS MENORES"));

        chooseAttention(f, "P");
        EXPECT_EQ(value(f, "ContratoId"), QStringLiteral("2"));
        EXPECT_EQ(value(f, "Regimen"), QStringLiteral("P"));
        EXPECT_EQ(objeto(), QStringLiteral("PARTICULAR"));
    });
}

TEST_F(EditDialog, TheIdentificationLooksThePatientUp)
{
    runModal(QStringLiteral("TfrmHealthInvoicesEdit"), {"Operacion=0"}, [this](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("123")), QString());
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getBeneficiXNit")), (QStringList{"TipoDoc=", "NumeroNit=123"}));
        EXPECT_EQ(value(f, "HistoriaId"), QStringLiteral("9001"));
        EXPECT_EQ(value(f, "NombreBen"), QStringLiteral("ANA PEREZ"));
        EXPECT_EQ(value(f, "NumeroBen"), QStringLiteral("123"));
        EXPECT_EQ(value(f, "TipoDocBen"), QStringLiteral("CC"));
        EXPECT_EQ(value(f, "ContratoId"), QStringLiteral("5")) << "the patient's first contract";
        EXPECT_EQ(value(f, "CodigoFdo"), QStringLiteral("EPS01"));
        reply(QStringLiteral("THospital.getBeneficiXNit"), Reply().table(QStringLiteral("result"), kBenCols, {}).json());
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("999")),
                  QStringLiteral("El número de Identificación especificado no fue encontrado"));
    });
}

// An optional code the user takes away takes its id and name with it, so the saved
// header does not carry the entity, diagnosis or warehouse that was erased.
TEST_F(EditDialog, AnErasedCodeLeavesNoIdOrNameBehind)
{
    reply(QStringLiteral("THospital.getEntidadXCodigo"),
          Reply().table(QStringLiteral("result"), {"FondoId:I", "NombreFdo", "Estado:S2", "TerceroId:I"},
                        {{31, "NUEVA EPS", "AC", 310}}).json());
    reply(QStringLiteral("THospital.getDiagnostico"),
          Reply().table(QStringLiteral("result"), {"NombreDiag"}, {{"DIABETES MELLITUS"}}).json());
    reply(QStringLiteral("TInventar.getBodegaXCod"),
          Reply().table(QStringLiteral("result"), {"BodegaId:I", "NombreBod"}, {{4, "BODEGA URGENCIAS"}}).json());
    struct Case {
        const char* editor;
        const char* code;
        QStringList fields;
    };
    const Case cases[] = {
        {"dbCodigoOrdn", "EPS31", {"EntidadOrdn", "NombreOrdn"}},
        {"dbDiagnostico1", "E119", {"Nomdiagnostico1"}},
        {"dbDiagnostico2", "E119", {"Nomdiagnostico2"}},
        {"dbCodigoBod", "B04", {"BodegaId", "NombreBod"}},
    };
    runModal(QStringLiteral("TfrmHealthInvoicesEdit"), {"Operacion=0"}, [&](TfrmBase& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.editor);
            ASSERT_EQ(typeAndLeave(&f, QLatin1String(c.editor), QLatin1String(c.code)), QString());
            for (const QString& field : c.fields)
                EXPECT_NE(value(f, field.toLatin1().constData()), QString()) << s(field);
            ASSERT_EQ(typeAndLeave(&f, QLatin1String(c.editor), QString()), QString());
            for (const QString& field : c.fields) {
                const QString left = value(f, field.toLatin1().constData());
                EXPECT_TRUE(left.isEmpty() || left == QLatin1String("0")) << s(field) << " kept " << s(left);
            }
        }
    });
}

TEST_F(EditDialog, APrescriptionBilledBeforeIsConfirmedAndNoStopsTheSave)
{
    load(editRow("P", "C", 4455));
    reply(QStringLiteral("THospital.getFormulaNroxFact"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "NumeroNit:S20"}, {{"FV", 9, "123"}}).json());
    for (const TModalResult answer : {mrNo, mrYes}) {
        messages.answerDialog(answer);
        const QStringList got = runModal(QStringLiteral("TfrmHealthInvoicesEdit"), {"TipoDocId=FV", "Documento=14", "Operacion=1", "TipoFactura=P"},
                                         [](TfrmBase& f) {
                                             EXPECT_EQ(f.Caption(), QStringLiteral("Despacho de Formulas Médicas "));
                                             EXPECT_TRUE(w(f, "dbFormulaNro")->isVisible());
                                             accept(f);
                                         });
        EXPECT_EQ(messages.entries().back().text,
                  QStringLiteral("La Formula Medica YA se encuentra cargado en la Factura  FV-9 del Beneficiario 123 Confirma que desea continuar?"));
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getFormulaNroxFact")), (QStringList{"FormulaNro=4455", "HistoriaId=9001"}));
        if (answer == mrNo) {
            EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarFacturaHSP")).isEmpty());
            EXPECT_TRUE(got.isEmpty());
        } else {
            EXPECT_EQ(lastParamNames(QStringLiteral("THospital.ActualizarFacturaHSP")), (QStringList{"Registro", "Operacion"}));
            EXPECT_EQ(savedRecord(QStringLiteral("THospital.ActualizarFacturaHSP")).value(QStringLiteral("FormulaNro")).toInt(), 4455);
            EXPECT_EQ(got, (QStringList{"Factura", "Operacion=1"}));
        }
    }
}

// The current delivery of a prescription is one of its periods: a stored header offers
// all of its periods' deliveries, and fewer periods take away a delivery beyond them.
TEST_F(EditDialog, TheDeliveriesOfferedAreThoseOfThePeriods)
{
    QVariantList row = editRow("P");
    row[kEditCols.indexOf(QStringLiteral("Periodos:I"))] = 6;
    row[kEditCols.indexOf(QStringLiteral("Entrega:I"))] = 5;
    load(row);
    runModal(QStringLiteral("TfrmHealthInvoicesEdit"), kModify, [](TfrmBase& f) {
        auto* periodos = fd::find<ImageComboBox>(&f, QStringLiteral("dbPeriodos"));
        auto* entrega = fd::find<ImageComboBox>(&f, QStringLiteral("dbEntrega"));
        EXPECT_EQ(entrega->Items().Count(), 6);
        EXPECT_EQ(entrega->editValue().toString(), QStringLiteral("5"));

        periodos->setItemIndex(periodos->Items().indexOfValue(QStringLiteral("5")));
        EXPECT_EQ(entrega->Items().Count(), 5);
        EXPECT_EQ(value(f, "Entrega"), QStringLiteral("5")) << "still one of the periods";
        periodos->setItemIndex(periodos->Items().indexOfValue(QStringLiteral("2")));
        EXPECT_EQ(entrega->Items().Count(), 2);
        EXPECT_EQ(value(f, "Entrega"), QString());
        EXPECT_FALSE(entrega->editValue().isValid());
    });
}

TEST_F(EditDialog, AnAnnulmentNeedsACauseOfTenCharacters)
{
    const QStringList got = runModal(QStringLiteral("TfrmHealthInvoicesEdit"), {"TipoDocId=FV", "Documento=14", "Operacion=3"},
                                     [this](TfrmBase& f) {
                                         EXPECT_EQ(f.Caption(), QStringLiteral("Anular Factura de Venta?"));
                                         auto* cause = fd::find<Memo>(&f, QStringLiteral("mmCausaAnul"));
                                         EXPECT_EQ(acceptRefused(f), QStringLiteral("No se ha especificado la causa de la Anulación"));
                                         cause->setPlainText(QStringLiteral("123456789"));
                                         EXPECT_EQ(acceptRefused(f), QStringLiteral("No se ha especificado la causa de la Anulación. "
                                                                                    "Especificar al menos 10 caracteres"));
                                         EXPECT_TRUE(calls(QStringLiteral("THospital.AnularFacturaHSP")).isEmpty());
                                         cause->setPlainText(QStringLiteral("1234567890"));
                                         accept(f);
                                     });
    EXPECT_EQ(lastParams(QStringLiteral("THospital.AnularFacturaHSP")),
              (QStringList{"TipoDocId=FV", "Documento=14", "CausaAnul=1234567890"}));
    EXPECT_EQ(got, (QStringList{"Factura", "Operacion=1"}));
}

// "MOD" opens the header to changes (Aceptar and the capture), "FEC" its date; the rights
// are read once per session, so one case per test.
struct HeaderRights {
    const char* rights;
    bool aceptar;
    bool fecha;
};

class EditDialogRights : public EditDialog, public ::testing::WithParamInterface<HeaderRights> {};

TEST_P(EditDialogRights, OpenTheHeaderAndItsDate)
{
    permisos(QString::fromLatin1(GetParam().rights));
    bool shown = false;
    runModal(QStringLiteral("TfrmHealthInvoicesEdit"), kModify, [&shown](TfrmBase& f) {
        shown = true;
        auto& editor = dynamic_cast<CatalogEditorForm&>(f);
        EXPECT_EQ(editor.btAceptar()->isEnabled(), GetParam().aceptar);
        EXPECT_EQ(editor.tsCaptura()->isEnabled(), GetParam().aceptar);
        // The date's own state, whatever its page's.
        EXPECT_EQ(!w(f, "dbFechaDoc")->testAttribute(Qt::WA_ForceDisabled), GetParam().fecha);
    });
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(Options, EditDialogRights,
                         ::testing::Values(HeaderRights{"RUN=S,MOD=S,FEC=S", true, true},
                                           HeaderRights{"RUN=S,MOD=S", true, false},
                                           HeaderRights{"RUN=S,FEC=S", false, true}));

} // namespace
} // namespace healthinv
