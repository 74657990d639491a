// The electronic-payroll documents of a period: what each status lets the user do, the
// batch steps sending the selection and taking back the rows the reply brings, deleting
// a document and generating adjustments after a question, the supporting files, and the
// period list taking back the period after deletions.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const QStringList kDocCols{"TerceroId:I", "AjusteId:I", "TipoAjuste:I", "NumeroNit:S20", "NombreTerc:S80", "PerAno:I",
                           "PerMes:I",    "Response:S10", "Devengado:C", "Descuento:C", "NetoPagar:C", "ContratoId:I",
                           "Ambiente:S1", "AnexosId:I"};
const QStringList kPerCols{"PerAno:I", "PerMes:I", "NombrePer:S60", "Empleados:I", "Ajustes:I", "Estado:S2"};

QVariantList doc(int tercero, int ajuste, const char* nit, const char* nombre, const QVariant& response, int anexos = 0)
{
    return {tercero, ajuste, ajuste ? QVariant(1) : QVariant(), nit, nombre, 2024, 3, response, 2500000.0, 200000.0, 2300000.0,
            tercero * 10, "2", anexos};
}

// In the server's order; the grid shows them by identification and adjustment.
const QList<QVariantList> kDocs{
    doc(5, 0, "500", "ELENA PEREZ", "7200002"),
    doc(1, 0, "100", "ANA GOMEZ", QVariant(), 44),
    doc(2, 0, "200", "LUIS DIAZ", "100"),
    doc(3, 0, "300", "MARIA RUIZ", "150"),
    doc(4, 0, "400", "PEDRO SOTO", "200"),
};

class ElectronicDocuments : public moduletest::ModuleFixture {
protected:
    ElectronicDocuments() : ModuleFixture(QStringLiteral("CONTRIBUTIONSHEET.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,ELT=S,AJS=S"));
        documentos(kDocs);
        DesktopService::setInstance(&desktop);
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        DesktopService::setInstance(nullptr);
    }
    void documentos(const QList<QVariantList>& ARows)
    {
        reply("TNomina.getTercerosNomElectronica",
              Reply()
                  .table("result", kDocCols, ARows)
                  .table("Periodo", kPerCols, {{2024, 3, "NÓMINA MARZO DE 2024", 5, 0, "AC"}}));
    }
    CatalogListForm* form()
    {
        auto* f = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmContributionSheetNomD"), {"PerAno=2024", "PerMes=3"}));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }
    static TClientDataSet* rows(CatalogListForm* f) { return f->tbDatos(); }
    static int rowOf(CatalogListForm* f, int tercero, int ajuste = 0)
    {
        // The dataset stays on the focused row.
        TClientDataSet* d = rows(f);
        const int before = d->RecNo();
        EXPECT_TRUE(d->Locate("TerceroId;AjusteId", QVariantList{tercero, ajuste})) << tercero;
        const int row = d->displayRowForRecNo(d->RecNo());
        d->SetRecNo(before);
        return row;
    }
    static void focusDoc(CatalogListForm* f, int tercero, int ajuste = 0)
    {
        const int row = rowOf(f, tercero, ajuste);
        f->tvDatos->setCurrentIndex(f->tvDatos->model()->index(row, 1));
        f->tvDatos->selectionModel()->select(f->tvDatos->model()->index(row, 1),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        f->updateActions();
    }
    static void alsoSelect(CatalogListForm* f, int tercero, int ajuste = 0)
    {
        const int row = rowOf(f, tercero, ajuste);
        const QModelIndex focused = f->tvDatos->currentIndex();
        f->tvDatos->selectionModel()->select(f->tvDatos->model()->index(row, 1),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        f->tvDatos->selectionModel()->setCurrentIndex(focused, QItemSelectionModel::NoUpdate);
        f->updateActions();
    }
    static bool enabled(CatalogListForm* f, const char* name) { return action(f, QLatin1String(name))->isEnabled(); }
    static QString field(CatalogListForm* f, int tercero, int ajuste, const char* name)
    {
        EXPECT_TRUE(rows(f)->Locate("TerceroId;AjusteId", QVariantList{tercero, ajuste}));
        return rows(f)->FieldByName(QLatin1String(name))->AsString();
    }
    // The "Documentos" sent by the latest call of a method, as "PerAno-PerMes-TerceroId-AjusteId".
    QStringList sentDocs(const QString& AMethod) const
    {
        QStringList out;
        for (const QVariantMap& r : formdriver::tableRows(calls(AMethod).last().param(QStringLiteral("Documentos"))))
            out << QStringLiteral("%1-%2-%3-%4").arg(r.value("PerAno").toString(), r.value("PerMes").toString(),
                                                    r.value("TerceroId").toString(), r.value("AjusteId").toString());
        return out;
    }

    RecordingDesktopService desktop;
    ManualClock clock{QDateTime(QDate(2024, 4, 2), QTime(9, 0))};
    ScopedClock scopedClock{clock};
};

TEST_F(ElectronicDocuments, ThePeriodsDocumentsAreShownByIdentification)
{
    CatalogListForm* f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Nómina Electrónica"));
    EXPECT_EQ(lastParams("TNomina.getTercerosNomElectronica"), (QStringList{"PerAno=2024", "PerMes=3"}));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbPeriodo"))->text(), QStringLiteral("NÓMINA MARZO DE 2024"));
    EXPECT_EQ(catalog->column(rows(f), "NumeroNit"), (QStringList{"100", "200", "300", "400", "500"}));
    // The mark follows the set of files.
    EXPECT_EQ(catalog->column(rows(f), "IndAnexo"), (QStringList{"1", "0", "0", "0", "0"}));
    // The employee's own document shows no adjustment number.
    QList<QVariantList> conAjuste = kDocs;
    conAjuste << doc(5, 3, "500", "ELENA PEREZ", QVariant());
    documentos(conAjuste);
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(f->tvDatos->model()->index(rowOf(f, 5, 0), 2).data().toString(), QString());
    EXPECT_EQ(f->tvDatos->model()->index(rowOf(f, 5, 3), 2).data().toString(), QStringLiteral("3"));
    EXPECT_EQ(f->tvDatos->model()->index(rowOf(f, 5, 3), 3).data().toString(), QStringLiteral("Reemplazar"));
    struct Case {
        int tercero;
        const char* shown;
    };
    const int responseCol = 5;
    for (const Case& c : {Case{1, ""}, Case{2, "Firmada"}, Case{3, "Rechazada"}, Case{4, "Enviada"}, Case{5, "Aceptada"}}) {
        SCOPED_TRACE(c.tercero);
        EXPECT_EQ(f->tvDatos->model()->index(rowOf(f, c.tercero), responseCol).data().toString(), QLatin1String(c.shown));
    }

    // The grid goes to a spreadsheet only the user can read.
    ASSERT_TRUE(run(f, QStringLiteral("acExcel")));
    const QFileInfoList hojas = QDir(folder.path() + QStringLiteral("/Temp")).entryInfoList({QStringLiteral("Nomina_Electrónica*.xlsx")});
    ASSERT_EQ(hojas.size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(hojas.first().permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
}

TEST_F(ElectronicDocuments, EachStatusAllowsItsSteps)
{
    struct Case {
        const char* response;
        bool firmar, firmarPresentar, presentar, verificar, eliminar, ajustes;
    };
    const Case cases[] = {
        {"", true, true, false, false, true, false},          {"100", true, false, true, false, true, false},
        {"150", true, false, false, true, true, false},       {"200", false, false, false, true, true, false},
        {"7200002", false, false, false, true, false, true},  {"7200004", false, false, false, false, true, false},
        {"7200005", false, false, false, false, true, false}, {"310", false, false, false, false, true, false},
    };
    QList<QVariantList> docs;
    for (int i = 0; i < int(std::size(cases)); ++i)
        docs << doc(i + 1, 0, QByteArray::number(100 + i).constData(), "EMPLEADO",
                    *cases[i].response ? QVariant(QString::fromLatin1(cases[i].response)) : QVariant());
    documentos(docs);
    CatalogListForm* f = form();
    ASSERT_TRUE(f);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.response);
        focusDoc(f, i + 1);
        EXPECT_EQ(enabled(f, "acFirmar"), c.firmar);
        EXPECT_EQ(enabled(f, "acFirmaryPresentar"), c.firmarPresentar);
        EXPECT_EQ(enabled(f, "acPresentar"), c.presentar);
        EXPECT_EQ(enabled(f, "acVerificar"), c.verificar);
        EXPECT_EQ(enabled(f, "acEliminar"), c.eliminar);
        EXPECT_EQ(enabled(f, "acAjusteEliminar"), c.ajustes);
        EXPECT_EQ(enabled(f, "acAjusteReemplazar"), c.ajustes);
        EXPECT_FALSE(enabled(f, "acEnviarCorreo"));
        EXPECT_TRUE(enabled(f, "acExcel"));
    }
    // Two accepted documents: a cancelling adjustment takes one at a time, a replacing one several.
    docs[1][7] = QStringLiteral("7200002");
    documentos(docs);
    StringList none;
    f->doUpdateForm(none);
    focusDoc(f, 5);
    alsoSelect(f, 2);
    ASSERT_EQ(f->tvDatos->selectedRecordCount(), 2);
    EXPECT_FALSE(enabled(f, "acAjusteEliminar"));
    EXPECT_TRUE(enabled(f, "acAjusteReemplazar"));
}

TEST_F(ElectronicDocuments, WithoutTheAdjustmentRightEveryOtherStepWorks)
{
    permisos(QStringLiteral("RUN=S,MOD=S,AJS=N"));
    CatalogListForm* f = form();
    ASSERT_TRUE(f);
    focusDoc(f, 5);
    EXPECT_FALSE(enabled(f, "acAjusteEliminar"));
    EXPECT_FALSE(enabled(f, "acAjusteReemplazar"));
    EXPECT_TRUE(enabled(f, "acVerificar"));
    focusDoc(f, 1);
    EXPECT_TRUE(enabled(f, "acFirmar"));
    EXPECT_TRUE(enabled(f, "acEliminar"));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("CONTRIBUTIONSHEETELT")));
}

TEST_F(ElectronicDocuments, ABatchSendsTheSelectionAndTakesBackTheRowsOfTheReply)
{
    struct Case {
        const char* action;
        const char* method;
        bool conPeriodo;
    };
    for (const Case& c : {Case{"acFirmar", "FirmarNominaDIAN", true}, Case{"acFirmaryPresentar", "PresentarNominasDIAN", false},
                          Case{"acPresentar", "EnviarNominasDIAN", false}, Case{"acVerificar", "VerificarNominasDIAN", false}}) {
        SCOPED_TRACE(c.action);
        const QString method = QStringLiteral("TNomina.") + QLatin1String(c.method);
        CatalogListForm* f = form();
        ASSERT_TRUE(f);
        // The status the action needs on the focused row; the others are whatever they are.
        const int foco = QLatin1String(c.action) == QLatin1String("acPresentar") ? 2
                         : QLatin1String(c.action) == QLatin1String("acVerificar") ? 4 : 1;
        focusDoc(f, foco);
        for (int t : {5, 3, 2, 4, 1})
            if (t != foco)
                alsoSelect(f, t);
        ASSERT_EQ(f->tvDatos->selectedRecordCount(), 5);
        // Two rows of the reply are ours, one matches nothing.
        QVariantList uno = doc(1, 0, "100", "ANA GOMEZ", "200", 44);
        QVariantList cinco = doc(5, 0, "500", "ELENA PEREZ", "7200002");
        cinco[10] = 2299999.0;
        reply(method, Reply()
                          .table("result", kDocCols, {uno, cinco, doc(9, 0, "900", "AJENO", "100")})
                          .value("Error", "El documento 300 no cumple"));
        messages.clear();
        ASSERT_TRUE(run(f, QLatin1String(c.action)));
        QStringList enviados = sentDocs(method);
        ASSERT_EQ(enviados.size(), 5);
        EXPECT_EQ(enviados.first(), QStringLiteral("2024-3-%1-0").arg(foco));
        enviados.sort();
        EXPECT_EQ(enviados, (QStringList{"2024-3-1-0", "2024-3-2-0", "2024-3-3-0", "2024-3-4-0", "2024-3-5-0"}));
        const QStringList conPeriodo{"PerAno", "PerMes", "Documentos"};
        EXPECT_EQ(lastParamNames(method), c.conPeriodo ? conPeriodo : QStringList{"Documentos"});
        if (c.conPeriodo) {
            EXPECT_EQ(lastParams(method).mid(0, 2), (QStringList{"PerAno=2024", "PerMes=3"}));
        }
        EXPECT_EQ(field(f, 1, 0, "Response"), QStringLiteral("200"));
        EXPECT_EQ(rows(f)->FieldByName("IndAnexo")->AsInteger(), 1);
        EXPECT_EQ(field(f, 5, 0, "NetoPagar"), QStringLiteral("2299999"));
        EXPECT_EQ(field(f, 3, 0, "Response"), QStringLiteral("150"));
        EXPECT_EQ(rows(f)->RecordCount(), 5);
        EXPECT_FALSE(rows(f)->Locate("TerceroId", 9));
        EXPECT_EQ(messages.texts(), QStringList{"El documento 300 no cumple"});
        // The selection is back to the focused row.
        EXPECT_EQ(f->tvDatos->selectedRecordCount(), 1);
        catalog->close(f);
    }
}

TEST_F(ElectronicDocuments, ABatchThatCannotBeSentKeepsTheRows)
{
    // A selected row without its employee stops the batch before anything is sent.
    QList<QVariantList> docs = kDocs;
    docs[2][0] = QVariant();
    documentos(docs);
    CatalogListForm* f = form();
    ASSERT_TRUE(f);
    focusDoc(f, 1);
    ASSERT_TRUE(rows(f)->Locate("NumeroNit", "200"));
    const int row = rows(f)->displayRowForRecNo(rows(f)->RecNo());
    rows(f)->SetRecNo(1);
    f->tvDatos->selectionModel()->select(f->tvDatos->model()->index(row, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    f->updateActions();
    ASSERT_EQ(f->tvDatos->selectedRecordCount(), 2);
    const QStringList shown = shownBy(f, QStringLiteral("acFirmar"));
    EXPECT_TRUE(calls("TNomina.FirmarNominaDIAN").isEmpty());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("TerceroId"))) << shown.first().toStdString();

    // A server error: the rows stay as they were.
    documentos(kDocs);
    catalog->close(f);
    f = form();
    ASSERT_TRUE(f);
    focusDoc(f, 1);
    server.on(QStringLiteral("TNomina.FirmarNominaDIAN"), StandInReply::exception(QStringLiteral("certificado vencido")));
    EXPECT_EQ(shownBy(f, QStringLiteral("acFirmar")), QStringList{"Server Error: certificado vencido"});
    EXPECT_EQ(rows(f)->RecordCount(), 5);
    EXPECT_EQ(field(f, 1, 0, "Response"), QString());
}

TEST_F(ElectronicDocuments, DeletingAskedFirstRemovesTheFocusedDocumentOnlyAndReturnsThePeriod)
{
    CatalogListForm* f = form();
    ASSERT_TRUE(f);
    focusDoc(f, 2);
    alsoSelect(f, 3);
    const QString question = QStringLiteral("El documento 2024-3-0 200-LUIS DIAZ  será ELIMINADO. \rConfirma Eliminar registro ?");
    reply("TNomina.EliminarNominasDIAN", Reply()
                                             .table("result", kDocCols, {})
                                             .table("periodo", kPerCols, {{2024, 3, "NÓMINA MARZO DE 2024", 4, 0, "AC"}}));
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_EQ(messages.texts(), QStringList{question});
    EXPECT_EQ(messages.entries().back().defaultButton, mbNo);
    EXPECT_EQ(messages.entries().back().type, mtWarning);
    EXPECT_TRUE(calls("TNomina.EliminarNominasDIAN").isEmpty());

    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    ASSERT_EQ(calls("TNomina.EliminarNominasDIAN").size(), 1);
    const QList<QVariantMap> sent = formdriver::tableRows(calls("TNomina.EliminarNominasDIAN").last().param("Registro"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value("TerceroId").toInt(), 2);
    EXPECT_EQ(catalog->column(rows(f), "NumeroNit"), (QStringList{"100", "300", "400", "500"}));
    EXPECT_EQ(f->Results().toStringList().filter("Operacion="), QStringList{"Operacion=1"});
}

TEST_F(ElectronicDocuments, AnAdjustmentIsAskedForAndJoinsTheList)
{
    CatalogListForm* f = form();
    ASSERT_TRUE(f);
    struct Case {
        const char* action;
        const char* method;
        const char* question;
        int ajuste, tipo;
    };
    const Case cases[] = {
        {"acAjusteEliminar", "GeneraAjusteEliminarNE",
         "El documento 2024-3-0 500-ELENA PEREZ  será marcado para ELIMINAR. \rConfirma generar Ajuste de Eliminación ?", 1, 2},
        {"acAjusteReemplazar", "GeneraAjusteReemplazarNE",
         "El documento 2024-3-0 500-ELENA PEREZ  será marcado para REEMPLAZAR. \rConfirma generar Ajuste de Reemplazo ?", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const QString method = QStringLiteral("TNomina.") + QLatin1String(c.method);
        QVariantList ajuste = doc(5, c.ajuste, "500", "ELENA PEREZ", QVariant());
        ajuste[2] = c.tipo;
        reply(method, Reply().table("result", kDocCols, {ajuste}));
        focusDoc(f, 5);
        messages.clear();
        messages.answerDialog(mrNo);
        ASSERT_TRUE(run(f, QLatin1String(c.action)));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.question)});
        EXPECT_TRUE(calls(method).isEmpty());
        messages.answerDialog(mrYes);
        ASSERT_TRUE(run(f, QLatin1String(c.action)));
        ASSERT_EQ(calls(method).size(), 1);
        EXPECT_EQ(formdriver::tableRows(calls(method).last().param("Registro")).value(0).value("AjusteId").toInt(), 0);
        // The accepted document stays; the adjustment follows it, unsigned.
        EXPECT_EQ(field(f, 5, 0, "Response"), QStringLiteral("7200002"));
        EXPECT_EQ(field(f, 5, c.ajuste, "TipoAjuste"), QString::number(c.tipo));
        EXPECT_EQ(catalog->column(rows(f), "NumeroNit").last(), QStringLiteral("500"));
    }
    EXPECT_EQ(rows(f)->RecordCount(), 7);
    EXPECT_TRUE(f->Results().toStringList().isEmpty());
}

// The document sent goes up in the table the adjustment comes back in: a reply without the
// adjustment adds nothing, not a copy of the document sent.
TEST_F(ElectronicDocuments, AnAdjustmentAnsweredWithoutItsRowAddsNone)
{
    CatalogListForm* f = form();
    ASSERT_TRUE(f);
    const int antes = rows(f)->RecordCount();
    for (const char* c : {"GeneraAjusteEliminarNE", "GeneraAjusteReemplazarNE"}) {
        SCOPED_TRACE(c);
        const QString method = QStringLiteral("TNomina.") + QLatin1String(c);
        reply(method, Reply().value("Total", 0));
        focusDoc(f, 5);
        messages.answerDialog(mrYes);
        ASSERT_TRUE(run(f, QLatin1String(QByteArray(c).contains("Eliminar") ? "acAjusteEliminar" : "acAjusteReemplazar")));
        ASSERT_EQ(calls(method).size(), 1);
        EXPECT_EQ(rows(f)->RecordCount(), antes);
    }
}

TEST_F(ElectronicDocuments, TheFilesOfADocumentShowFromItsMarkAndHideAfterMovingOn)
{
    reply("TConsole.getArchivosAdjuntos",
          Reply().table("result", {"ArchivoId:I", "ItemId:I", "NombreArc:S120", "Descripcion:S120", "NombreUsr:S60",
                                   "FechaIng:T", "Tamano:I"},
                        {{44, 1, "soporte.pdf", "Soporte de pago", "ADMIN", QDateTime(QDate(2024, 4, 1), QTime(8, 30)), 1024}}));
    CatalogListForm* f = form();
    ASSERT_TRUE(f);
    QWidget* panel = find<QWidget>(f, QStringLiteral("pnArchivos"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isHidden());
    focusDoc(f, 1);
    // Another column does nothing.
    dblClickCell(f->tvDatos, rowOf(f, 1), QStringLiteral("tvDatosNombreTerc"));
    EXPECT_TRUE(calls("TConsole.getArchivosAdjuntos").isEmpty());
    dblClickCell(f->tvDatos, rowOf(f, 1), QStringLiteral("tvDatosAnexo"));
    ASSERT_EQ(calls("TConsole.getArchivosAdjuntos").size(), 1);
    EXPECT_EQ(lastParams("TConsole.getArchivosAdjuntos"), QStringList{"ArchivoId=44"});
    EXPECT_FALSE(panel->isHidden());
    focusDoc(f, 2);
    clock.advanceMs(999);
    EXPECT_FALSE(panel->isHidden());
    clock.advanceMs(2);
    EXPECT_TRUE(panel->isHidden());
}

TEST_F(ElectronicDocuments, ThePeriodListTakesBackThePeriodOnlyAfterADeletion)
{
    reply("TNomina.getNominaElectrica", Reply().table("result", kPerCols, {{2024, 3, "NÓMINA MARZO DE 2024", 5, 0, "AC"}}));
    CatalogListForm* l = catalog->openList(QStringLiteral("TfrmContributionSheetNomV"));
    ASSERT_TRUE(l);
    // Closed without deleting: nothing comes back.
    ASSERT_TRUE(run(l, QStringLiteral("acDetalle")));
    const auto* r = shell->last(QStringLiteral("TfrmContributionSheetNomD"));
    ASSERT_TRUE(r && r->form);
    EXPECT_EQ(r->library, QStringLiteral("CONTRIBUTIONSHEETELT"));
    EXPECT_TRUE(r->sameForm);
    EXPECT_EQ(r->params, (QStringList{"PerAno=2024", "PerMes=3"}));
    catalog->close(r->form.data(), mrNone);
    EXPECT_EQ(l->tbDatos()->FieldByName("Empleados")->AsInteger(), 5);

    reply("TNomina.EliminarNominasDIAN", Reply()
                                             .table("result", kDocCols, {})
                                             .table("periodo", kPerCols, {{2024, 3, "NÓMINA MARZO DE 2024", 4, 0, "AC"}}));
    ASSERT_TRUE(run(l, QStringLiteral("acDetalle")));
    auto* docs = dynamic_cast<CatalogListForm*>(shell->last(QStringLiteral("TfrmContributionSheetNomD"))->form.data());
    ASSERT_TRUE(docs);
    focusDoc(docs, 1);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(docs, QStringLiteral("acEliminar")));
    catalog->close(docs, mrNone);
    ASSERT_EQ(l->tbDatos()->RecordCount(), 1);
    EXPECT_EQ(l->tbDatos()->FieldByName("Empleados")->AsInteger(), 4);

    // Without "RUN" on the electronic payroll's program the documents do not open.
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("CONTRIBUTIONSHEETELT")}},
              Reply().value(QStringLiteral("result"), QStringLiteral("RUN=N")));
    clock.advanceSecs(61);
    EXPECT_EQ(shownBy(l, QStringLiteral("acDetalle")),
              QStringList{"No esta autorizado para utilizar esta opción / programa. Consulte con el administrador de la "
                          "aplicación por la autorización."});
}

} // namespace
