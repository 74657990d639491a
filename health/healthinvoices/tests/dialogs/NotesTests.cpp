// Credit and debit notes: the concepts of each kind, the corrected invoice (closed, open,
// outside the system), the CUFE dialog, the rights asked, the save; and the lines dialog
// that carries the ticked lines of the corrected invoice into the note.
#include "health/healthinvoices/tests/dialogs/DialogFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/lookupcore/LookupBinder.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/GridView.h"

#include <QLineEdit>

namespace healthinv {
namespace {

const QStringList kInvoiceCols{"TipoDocId:S4", "Documento:L", "Estado:S2", "SucursalId:I", "SedeId:I", "CodigoSede:S20",
                               "NombreSede", "IngresoId:I",
                               "HistoriaId:I", "NumeroNit:S20", "NombreBen", "Regimen:S1", "EntidadId:I", "CodigoFdo:S20",
                               "NombreFdo", "AutorizaNro:S20", "ContratoId:I", "ContratoNro:S20", "TipoAtenId:S1",
                               "TipoSerId:S1", "BodegaId:I", "CodigoBod:S20", "NombreBod", "CUFE"};
const QStringList kNoteCols = QStringList(kCaptCols) << "Soporte:S20" << "TipoDocAn:S4" << "DocumentoAn:L"
                                                     << "ConceptoDIAN:S2" << "CufeOt" << "FechaIniOt:D" << "FechaFinOt:D"
                                                     << "IngresoId:I" << "HistoriaId:I" << "NumeroNit:S20" << "NombreBen"
                                                     << "Regimen:S1" << "AutorizaNro:S20";

QVariantList invoiceRow(const char* estado)
{
    return {"FV", 1205, estado, 1, 2, "S02", "SEDE NORTE", 1521, 9001, "52123456", "ANA PEREZ", "C", 8, "EPS01", "SALUD TOTAL", "AUT-1", 5,
            "C-2024-01", "C", "A", 3, "B01", "FARMACIA", "CUFE-1205"};
}

QVariantList noteRow()
{
    QVariantList note = captRow();
    note[0] = "NC";
    note[5] = "D";
    note << "" << "" << 0 << "" << "" << QVariant() << QVariant() << 0 << 0 << "" << "" << "" << "";
    return note;
}

class NoteDialog : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,FEC=S"));
        insurerHeaderReplies(server, "THospital.GetFacturaVentaHSPTIng", {});
        server.on(QStringLiteral("THospital.GetFacturaVentaHSPTIng"), Reply().table(QStringLiteral("result"), kNoteCols, {noteRow()}).json());
        server.on(QStringLiteral("TContable.getTipoDocumento"),
                  Reply().table(QStringLiteral("result"), kTipoCols, {{"NC", "NOTA CREDITO", "DV", 1, "A", 0, "", ""}}).json());
        server.on(QStringLiteral("THospital.getFacturaVentaHsp"), Reply().table(QStringLiteral("result"), kInvoiceCols, {}).json());
        reply(QStringLiteral("THospital.ActualizarNotaCredito"), Reply().table(QStringLiteral("result"), kNoteCols, {noteRow()}).json());
    }
    void invoice(const char* estado)
    {
        server.on(QStringLiteral("THospital.getFacturaVentaHsp"), {{QStringLiteral("Documento"), QStringLiteral("1205")}},
                  Reply().table(QStringLiteral("result"), kInvoiceCols, {invoiceRow(estado)}).json());
    }
    static QStringList concepts(TfrmBase& f)
    {
        auto* combo = fd::find<ImageComboBox>(&f, QStringLiteral("dbConceptoDIAN"));
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
    static bool insurerEditors(TfrmBase& f)
    {
        return w(f, "dbCodigoSede")->isEnabled() && w(f, "dbCodigoFdo")->isEnabled() && w(f, "dbContratoNro")->isEnabled();
    }
    const QStringList kNew{"TipoFactura=D", "Operacion=0"};
};

TEST_F(NoteDialog, EachKindListsItsConceptsAndBothAskTheCreditNotesRights)
{
    sessionRow(QStringLiteral("VERSION"), QStringLiteral("4.0"));
    struct Case {
        const char* kind;
        const char* caption;
        int count;
        const char* fourth;
        const char* scope;
    };
    for (const Case& c : {Case{"D", "Nota Crédito", 6, "Ajuste de precio", "'DV'"}, Case{"N", "Notas Débito", 4, "Otro", "'ND'"}}) {
        runModal(QStringLiteral("TfrmHealthInvoicesDevl"), {QStringLiteral("TipoFactura=") + QLatin1String(c.kind), "Operacion=0"},
                 [&](TfrmBase& f) {
                     // The document types searched are the note's, the scope quoted as the server takes it.
                     auto& editor = dynamic_cast<CatalogEditorForm&>(f);
                     auto* tipo = fd::find<LookupComboBox>(&f, QStringLiteral("dbTipoDocId"));
                     ASSERT_TRUE(editor.binderOf(tipo));
                     EXPECT_EQ(editor.binderOf(tipo)->params(tipo)->values(QStringLiteral("Alcance")), QLatin1String(c.scope));
                     const QStringList items = concepts(f);
                     EXPECT_EQ(items.size(), c.count) << c.kind;
                     EXPECT_EQ(items.value(3), QString::fromUtf8(c.fourth));
                     EXPECT_EQ(f.Caption(), QString::fromUtf8(c.caption));
                     EXPECT_FALSE(insurerEditors(f)) << "they come with the corrected invoice";
                     EXPECT_EQ(value(f, "TipoFactura"), QLatin1String(c.kind));
                     expectNumberBesideType(f);
                 });
    }
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("HEALTHINVOICESNC")));
    EXPECT_FALSE(programsAsked().contains(QStringLiteral("HEALTHINVOICESND")));
}

TEST_F(NoteDialog, TheCorrectedInvoiceMustBeClosedAndHandsOverItsPatientAndInsurer)
{
    invoice("CE");
    workParam(QStringLiteral("SedeId"), 1);
    workParam(QStringLiteral("CodigoSede"), QStringLiteral("S01"));
    runModal(QStringLiteral("TfrmHealthInvoicesDevl"), kNew, [this](TfrmBase& f) {
        EXPECT_EQ(value(f, "CodigoSede"), QStringLiteral("S01")) << "the session's site first";
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbSoporte"), QStringLiteral("FV-1205")), QString());
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getFacturaVentaHsp")), (QStringList{"TipoDocId=FV", "Documento=1205"}));
        EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmSalesInvoicesCufe")).isEmpty());
        EXPECT_EQ(value(f, "TipoDocAn"), QStringLiteral("FV"));
        EXPECT_EQ(value(f, "DocumentoAn"), QStringLiteral("1205"));
        EXPECT_EQ(value(f, "HistoriaId"), QStringLiteral("9001"));
        EXPECT_EQ(value(f, "CodigoFdo"), QStringLiteral("EPS01"));
        EXPECT_EQ(value(f, "IngresoId"), QStringLiteral("1521"));
        // The invoice's site, its code and name with its id.
        EXPECT_EQ(value(f, "SedeId"), QStringLiteral("2"));
        EXPECT_EQ(value(f, "CodigoSede"), QStringLiteral("S02"));
        EXPECT_EQ(value(f, "CufeOt"), QStringLiteral("CUFE-1205"));
        EXPECT_FALSE(insurerEditors(f));

        // Another invoice, outside the system: nothing of the patient or admission before,
        // nor the authorization and regime of that patient's service.
        reply(QStringLiteral("THospital.getFacturaVentaHsp"), Reply().table(QStringLiteral("result"), {"Estado:S2"}, {}).json());
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbSoporte"), QStringLiteral("FX-77")), QString());
        for (const char* field :
            {"HistoriaId", "NumeroNit", "NombreBen", "IngresoId", "CufeOt", "AutorizaNro", "Regimen"})
            EXPECT_EQ(value(f, field), QString()) << field;
        EXPECT_TRUE(insurerEditors(f));
    });
    for (const char* estado : {"AC", "AN"}) {
        invoice(estado);
        runModal(QStringLiteral("TfrmHealthInvoicesDevl"), kNew, [](TfrmBase& f) {
            EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbSoporte"), QStringLiteral("FV-1205")),
                      QStringLiteral("La Factura de Venta especificada no esta Cerrada"));
        });
    }
}

// Another invoice answered without its row is one outside the system: it takes nothing of
// the invoice typed before.
TEST_F(NoteDialog, AnInvoiceAnsweredWithoutItsRowTakesNothingOfTheInvoiceBefore)
{
    invoice("CE");
    runModal(QStringLiteral("TfrmHealthInvoicesDevl"), kNew, [this](TfrmBase& f) {
        ASSERT_EQ(typeAndLeave(&f, QStringLiteral("dbSoporte"), QStringLiteral("FV-1205")), QString());
        ASSERT_EQ(value(f, "HistoriaId"), QStringLiteral("9001"));
        reply(QStringLiteral("THospital.getFacturaVentaHsp"), Reply().value(QStringLiteral("Total"), 0).json());
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbSoporte"), QStringLiteral("FV-1206")), QString());
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getFacturaVentaHsp")), (QStringList{"TipoDocId=FV", "Documento=1206"}));
        EXPECT_EQ(value(f, "DocumentoAn"), QStringLiteral("1206"));
        for (const char* field : {"HistoriaId", "NumeroNit", "NombreBen", "IngresoId", "CufeOt"})
            EXPECT_EQ(value(f, field), QString()) << field;
        EXPECT_TRUE(insurerEditors(f));
    });
}

TEST_F(NoteDialog, AnInvoiceOutsideTheSystemAsksItsCufeUnlessOnlyANumberIsTyped)
{
    picklists::script(QStringLiteral("TfrmSalesInvoicesCufe"),
                      {"Cufe=ABC123", "FechaIniOt=01/02/2024 00:00:00", "FechaFinOt="});
    runModal(QStringLiteral("TfrmHealthInvoicesDevl"), kNew, [this](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbSoporte"), QStringLiteral("1205")), QString());
        EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmSalesInvoicesCufe")).isEmpty()) << "no type, no CUFE";
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getFacturaVentaHsp")), (QStringList{"TipoDocId=", "Documento=1205"}));
        EXPECT_TRUE(insurerEditors(f));
        EXPECT_EQ(value(f, "TipoDocAn"), QString());

        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbSoporte"), QStringLiteral("FX-77")), QString());
        ASSERT_EQ(picklists::openings(QStringLiteral("TfrmSalesInvoicesCufe")).size(), 1);
        EXPECT_EQ(picklists::openings(QStringLiteral("TfrmSalesInvoicesCufe"))[0],
                  (QStringList{"TipoDocAn=FX", "DocumentoAn=77", "CufeOt=", "FechaIniOt=", "FechaFinOt="}));
        EXPECT_EQ(value(f, "CufeOt"), QStringLiteral("ABC123"));
        EXPECT_EQ(table(&f, "tbFactura")->FieldByName("FechaIniOt")->AsDateTime().date(), QDate(2024, 2, 1));
        EXPECT_TRUE(table(&f, "tbFactura")->FieldByName("FechaFinOt")->IsNull());
        EXPECT_TRUE(insurerEditors(f));

        // Corrected by an invoice of the system after all: the note names that invoice, by
        // its key and CUFE, and no longer the period of the one outside it.
        invoice("CE");
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbSoporte"), QStringLiteral("FV-1205")), QString());
        EXPECT_EQ(value(f, "CufeOt"), QStringLiteral("CUFE-1205"));
        EXPECT_TRUE(table(&f, "tbFactura")->FieldByName("FechaIniOt")->IsNull());
        EXPECT_TRUE(table(&f, "tbFactura")->FieldByName("FechaFinOt")->IsNull());
    });
}

TEST_F(NoteDialog, ANoteTypeOfAnotherScopeIsRefusedAndTheSaveSendsTheNote)
{
    invoice("CE");
    const QStringList got = runModal(QStringLiteral("TfrmHealthInvoicesDevl"), kNew, [this](TfrmBase& f) {
        server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("FC")}},
                  Reply().table(QStringLiteral("result"), kTipoCols, {{"FC", "FACTURA", "FV", 1, "A", 0, "", ""}}).json());
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("FC")),
                  QStringLiteral("El tipo de documento especificado no corresponde a una Nota"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("NC")), QString());
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbSoporte"), QStringLiteral("FV-1205")), QString());
        DataEditor* concepto = DataEditor::of(w(f, "dbConceptoDIAN"));
        concepto->setEditValue(QStringLiteral("2"));
        concepto->setEditModified(true);
        concepto->postEditValue();
        EXPECT_EQ(acceptRefused(f), QString());
    });
    EXPECT_EQ(lastParamNames(QStringLiteral("THospital.ActualizarNotaCredito")), (QStringList{"Registro", "Operacion"}));
    const QVariantMap saved = savedRecord(QStringLiteral("THospital.ActualizarNotaCredito"));
    EXPECT_EQ(saved.value(QStringLiteral("TipoDocId")).toString(), QStringLiteral("NC"));
    EXPECT_EQ(saved.value(QStringLiteral("ConceptoDIAN")).toString(), QStringLiteral("2"));
    EXPECT_EQ(saved.value(QStringLiteral("DocumentoAn")).toLongLong(), 1205);
    EXPECT_EQ(got, (QStringList{"Factura", "Operacion=0"}));
}

// ---------------------------------------------------------------- lines to return

const QStringList kDetCols{"ItemId:I", "FechaDoc:D", "CodigoProd:S20", "NombreProd", "Descripcion", "Cantidad:F",
                           "UnidadVta:S10", "PrecioVta:C", "ValorUSR:C", "ValorTOT:C", "CodigoProy:S20"};

class ReturnLines : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        reply(QStringLiteral("THospital.getFacturaXDevolver"),
              Reply()
                  .table(QStringLiteral("result"), kDetCols,
                         {{1, naive::dateTime(2024, 2, 20), "890201", "CONSULTA", "", 1, "UND", 32500, 3500, 32500, "11.05"},
                          {2, naive::dateTime(2024, 2, 20), "902210", "HEMOGRAMA", "CONTROL", 1, "UND", 28500, 0, 28500, "11.05"}})
                  .json());
        reply(QStringLiteral("THospital.AgregarFacturaADevolucion"),
              Reply()
                  .table(QStringLiteral("result"), kDetCols, {})
                  .table(QStringLiteral("Factura"), kNoteCols, {noteRow()})
                  .table(QStringLiteral("Errados"), kDetCols, {})
                  .json());
    }
    const QStringList kLines{"TipoDocId=NC", "Documento=41", "TipoDocAn=FV", "DocumentoAn=1205"};
};

TEST_F(ReturnLines, TypingInTheLinesOpensNoFilterRow)
{
    runModal(QStringLiteral("TfrmHealthInvoicesDVen"), kLines, [](TfrmBase& f) {
        auto* grid = fd::find<GridView>(&f, QStringLiteral("tvDetalle"));
        focusCell(grid, 0, QStringLiteral("tvDetalleCodigoProd"));
        fd::focus(grid);
        fd::typeText(grid, QStringLiteral("9"));
        EXPECT_FALSE(grid->isFilterRowVisible());
    });
}

TEST_F(ReturnLines, TheTickedLinesGoToTheNoteAndNoneStillAsksTheServer)
{
    struct Case {
        QList<int> ticked;
        int sent;
    };
    for (const Case& c : {Case{{}, 0}, Case{{1}, 1}}) {
        const QStringList got = runModal(QStringLiteral("TfrmHealthInvoicesDVen"), kLines, [&](TfrmBase& f) {
            EXPECT_EQ(lastParams(QStringLiteral("THospital.getFacturaXDevolver")), (QStringList{"TipoDocId=FV", "Documento=1205"}));
            TClientDataSet* lines = table(&f, "tbDetalle");
            ASSERT_EQ(lines->RecordCount(), 2);
            for (lines->First(); !lines->Eof(); lines->Next()) {
                EXPECT_EQ(lines->FieldByName("Selected")->AsString(), QStringLiteral("N"));
                EXPECT_EQ(lines->FieldByName("FacturaNro")->AsString(), QStringLiteral("FV-1205"));
            }
            for (int row : c.ticked) {
                lines->SetRecNo(row + 1);
                lines->Edit();
                lines->FieldByName("Selected")->SetAsString(QStringLiteral("S"));
                lines->Post();
            }
            accept(f);
        });
        const StandInRequest sent = calls(QStringLiteral("THospital.AgregarFacturaADevolucion")).last();
        EXPECT_EQ(sent.paramNames(), (QStringList{"TipoDocId", "Documento", "Registros"}));
        EXPECT_EQ(sent.param(QStringLiteral("TipoDocId")), QStringLiteral("NC"));
        const QList<QVariantMap> rows = formdriver::tableRows(sent.param(QStringLiteral("Registros")));
        ASSERT_EQ(rows.size(), c.sent);
        if (c.sent == 1)
            EXPECT_EQ(rows[0].value(QStringLiteral("CodigoProd")).toString(), QStringLiteral("902210"));
        EXPECT_EQ(got, (QStringList{"Registros", "Factura", "Errores"}));
    }
}

// The tick and the cost centre are typed in the grid: a line ticked with the space bar goes
// to the note with the cost centre still being typed when "Aceptar" is pressed by its key.
TEST_F(ReturnLines, ALineTickedInTheGridGoesWithTheCostCentreStillBeingTyped)
{
    runModal(QStringLiteral("TfrmHealthInvoicesDVen"), kLines, [](TfrmBase& f) {
        auto* grid = fd::find<GridView>(&f, QStringLiteral("tvDetalle"));
        focusCell(grid, 0, QStringLiteral("tvDetalleSelected"));
        fd::pressKey(grid, Qt::Key_Space);
        EXPECT_EQ(table(&f, "tbDetalle")->FieldByName("Selected")->AsString(), QStringLiteral("S"));
        focusCell(grid, 0, QStringLiteral("tvDetalleCodigoProy"));
        ASSERT_TRUE(grid->editFocusedCell());
        auto* editor = qobject_cast<QLineEdit*>(grid->activeEditor());
        ASSERT_TRUE(editor);
        editor->setText(QStringLiteral("21.40"));
        fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->click();
        fd::processEvents();
    });
    const QList<StandInRequest> sent = calls(QStringLiteral("THospital.AgregarFacturaADevolucion"));
    ASSERT_EQ(sent.size(), 1);
    const QList<QVariantMap> rows = formdriver::tableRows(sent.last().param(QStringLiteral("Registros")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(QStringLiteral("CodigoProd")).toString(), QStringLiteral("890201"));
    EXPECT_EQ(rows[0].value(QStringLiteral("CodigoProy")).toString(), QStringLiteral("21.40"));
}

// The lines go into the note once: a note form failing with them leaves no dialog open
// for a second Aceptar that would add the same lines again.
TEST_F(ReturnLines, LinesAddedCloseTheirDialogEvenWhenTheNoteFailsWithThem)
{
    const bool open = leftOpenWhenTheOpenerFails(QStringLiteral("TfrmHealthInvoicesDVen"), kLines, [](TfrmBase& f) { accept(f); });
    EXPECT_FALSE(open) << "the dialog of lines the server added stayed open";
    EXPECT_EQ(calls(QStringLiteral("THospital.AgregarFacturaADevolucion")).size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
        << messages.texts().join('\n').toStdString();
}

} // namespace
} // namespace healthinv
