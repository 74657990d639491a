// The voucher audit against the stand-in: the tree of document types by scope and its
// ticking, the parameter record a run sends, the refused dates, the print's datasets
// and the data view whose document cells open the voucher.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/CheckStateTree.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ReportFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QTreeWidgetItem>

namespace {

using formdriver::Reply;
using moduletest::sentField;

class VoucherAuditTest : public moduletest::ReportFixture {
protected:
    VoucherAuditTest() : ReportFixture(QStringLiteral("VOUCHERAUDIT.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        picklists::installDouble(QStringLiteral("TfrmAccountingVouchersDocm"));
        reply(QStringLiteral("TContable.getTiposDocumento"),
              Reply().table("result", {"TipoDocId:S5", "NombreTDoc:S60", "Alcance:S2"},
                            {{"RC1", "RECIBO DE CAJA", "RC"}, {"CC", "COMPROBANTE CONTABLE", "CC"}, {"AJ", "AJUSTES", "AC"},
                             {"R'X", "RECIBO ESPECIAL", "RC"}, {"ZZ1", "OTRO DOCUMENTO", "ZZ"}}));
        reply(QStringLiteral("TContableInf.getAuditoriaDocumento"),
              Reply()
                  .table("result", {"FechaDoc:D", "TipoDocId:S5", "Documento:I", "Novedad:S200"},
                         {{QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "RC1", 12, "DOCUMENTO DESCUADRADO"},
                          {QDateTime(QDate(2024, 3, 2), QTime(0, 0)), "CC", 7, "SIN TERCERO"}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}));
    }

    ReportLauncherForm* audit() { return launcher("TfrmVoucherAuditView"); }
    static CheckStateTree* tree(ReportLauncherForm* f) { return find<CheckStateTree>(f, QStringLiteral("cbTipoDocs")); }
    // A release on the node's state picture.
    static void click(ReportLauncherForm* f, const QString& text)
    {
        QTreeWidgetItem* n = node(tree(f), text);
        ASSERT_NE(n, nullptr) << text.toStdString();
        tree(f)->clickNode(n);
    }
    static QStringList nodes(CheckStateTree* tree)
    {
        QStringList out;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = tree->topLevelItem(i);
            QStringList children;
            for (int j = 0; j < top->childCount(); ++j)
                children << top->child(j)->text(0) + QLatin1Char('=') + QString::number(CheckStateTree::stateOf(top->child(j)));
            out << top->text(0) + QLatin1Char('=') + QString::number(CheckStateTree::stateOf(top)) + QStringLiteral(": ") +
                       children.join(QStringLiteral(", "));
        }
        return out;
    }
    static QTreeWidgetItem* node(CheckStateTree* tree, const QString& text)
    {
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
};

TEST_F(VoucherAuditTest, TheTreeGroupsTheTypesByScopeAllUnticked)
{
    ReportLauncherForm* f = audit();
    ASSERT_TRUE(f);
    // By scope code, then by name; a scope the fixed table lacks is named by its code.
    EXPECT_EQ(nodes(tree(f)), (QStringList{"Ajuste Contable=1: AJ - AJUSTES=1", "Documento Contable=1: CC - COMPROBANTE CONTABLE=1",
                                                 "Recibo de Caja=1: RC1 - RECIBO DE CAJA=1, R'X - RECIBO ESPECIAL=1",
                                                 "ZZ=1: ZZ1 - OTRO DOCUMENTO=1"}));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(f->edFechaFin->Date().date(), today);
    EXPECT_EQ(f->edFechaIni->Date().date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(f->FocusCtl(), tree(f));
}

TEST_F(VoucherAuditTest, TickingAScopeTicksItsTypesAndOnlyTypesAreSent)
{
    ReportLauncherForm* f = audit();
    ASSERT_TRUE(f);
    const struct {
        const char* what;
        QStringList clicks;
        bool novedades;
        const char* sent;
    } cases[] = {
        {"nothing ticked", {}, false, ""},
        {"a scope", {"Recibo de Caja"}, true, "'RC1','R''X'"},
        {"a scope, then one of its types off", {"Recibo de Caja", "RC1 - RECIBO DE CAJA"}, false, "'R''X'"},
        {"two scopes", {"Ajuste Contable", "ZZ"}, false, "'AJ','ZZ1'"},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < tree(f)->topLevelItemCount(); ++i)
            tree(f)->setState(tree(f)->topLevelItem(i), CheckStateTree::Unchecked);
        for (int i = 0; i < tree(f)->topLevelItemCount(); ++i)
            for (int j = 0; j < tree(f)->topLevelItem(i)->childCount(); ++j)
                tree(f)->setState(tree(f)->topLevelItem(i)->child(j), CheckStateTree::Unchecked);
        for (const QString& text : c.clicks)
            click(f, text);
        find<CheckBox>(f, QStringLiteral("ChkDocAfec"))->setChecked(c.novedades);
        f->edFechaIni->setDate(QDateTime(QDate(2024, 3, 1), QTime(9, 30)));
        f->edFechaFin->setDate(QDateTime(QDate(2024, 3, 31), QTime(18, 0)));
        ASSERT_EQ(runReport(f, "acPreliminar"), QStringList()) << c.what;
        const StandInRequest sent = calls(QStringLiteral("TContableInf.getAuditoriaDocumento")).last();
        EXPECT_EQ(sentField(sent, QStringLiteral("TipoDocumento")).toString(), QLatin1String(c.sent)) << c.what;
        EXPECT_EQ(sentField(sent, QStringLiteral("MostrarNov")).toString(), c.novedades ? "S" : "N") << c.what;
        EXPECT_EQ(sentField(sent, QStringLiteral("FechaIni")).toLongLong(), naive::toUnixSeconds(naive::dateTime(2024, 3, 1))) << c.what;
        EXPECT_EQ(sentField(sent, QStringLiteral("FechaFin")).toLongLong(), naive::toUnixSeconds(naive::dateTime(2024, 3, 31))) << c.what;
    }
    // Unticking a type leaves its scope ticked.
    click(f, "Recibo de Caja");
    click(f, "RC1 - RECIBO DE CAJA");
    EXPECT_EQ(CheckStateTree::stateOf(node(tree(f), "Recibo de Caja")), CheckStateTree::Checked);
    EXPECT_EQ(f->FocusCtl(), tree(f));
}

TEST_F(VoucherAuditTest, MissingDatesAndTooManyTypesAreRefusedBeforeAnyCall)
{
    const struct {
        bool ini, fin;
        int manyTypes;
        QString message;
    } cases[] = {
        {false, true, 0, QStringLiteral("No se ha seleccionado Fecha Inicio")},
        {true, false, 0, QStringLiteral("No se ha seleccionado Fecha Fin")},
        {true, true, 60, QStringLiteral("Ha seleccionado demasiados elementos en Tipo Doc(s). Seleccione menos, o ninguno para "
                                        "incluirlos todos.")},
    };
    for (const auto& c : cases) {
        QList<QVariantList> tipos;
        for (int i = 0; i < c.manyTypes; ++i)
            tipos << QVariantList{QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0')), "TIPO", "CC"};
        if (c.manyTypes > 0)
            reply(QStringLiteral("TContable.getTiposDocumento"),
                  Reply().table("result", {"TipoDocId:S5", "NombreTDoc:S60", "Alcance:S2"}, tipos));
        ReportLauncherForm* f = audit();
        ASSERT_TRUE(f);
        if (c.manyTypes > 0)
            tree(f)->clickNode(tree(f)->topLevelItem(0));
        if (!c.ini)
            f->edFechaIni->clear();
        if (!c.fin)
            f->edFechaFin->clear();
        EXPECT_EQ(runReport(f, "acImprimir"), QStringList{c.message});
        EXPECT_TRUE(calls(QStringLiteral("TContableInf.getAuditoriaDocumento")).isEmpty());
        EXPECT_TRUE(ui.entries.empty());
        f->close();
    }
}

TEST_F(VoucherAuditTest, PrintBindsItsDatasetsAndTheDataViewOpensTheVoucher)
{
    ReportLauncherForm* f = audit();
    ASSERT_TRUE(f);
    ASSERT_EQ(runReport(f, "acImprimir"), QStringList());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
    EXPECT_EQ(f->reportCode(), QStringLiteral("VOUCHERAUDITAUDT"));
    // Indexed by type and number; the account's name is a client column.
    EXPECT_EQ(moduletest::rowsOf(*f->tbInforme(), {"TipoDocId", "Documento"}), (QStringList{"CC|7", "RC1|12"}));
    EXPECT_NE(f->tbInforme()->FindField(QStringLiteral("NombreCta")), nullptr);

    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    const auto* opened = request(QStringLiteral("TfrmVoucherAuditData"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->params, QStringList{"Informe"});
    auto* data = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_NE(data, nullptr);
    GridView* tv = data->tvDatos;
    ASSERT_EQ(tv->recordCount(), 2);
    for (const char* column : {"tvDatosTipoDocId", "tvDatosDocumento"}) {
        focusCell(tv, 1, QLatin1String(column));
        tv->OnCellDblClick(tv->columnByName(QLatin1String(column)));
        const auto* docm = request(QStringLiteral("TfrmAccountingVouchersDocm"));
        ASSERT_NE(docm, nullptr) << column;
        EXPECT_EQ(docm->params, (QStringList{"TipoDocId=RC1", "Documento=12"})) << column;
        EXPECT_EQ(docm->library, QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
        EXPECT_TRUE(docm->sameForm);
    }
}

TEST_F(VoucherAuditTest, WithoutTheDesignRightTheDesignerDoesNotOpen)
{
    permisos(QStringLiteral("RUN=S"));
    ReportLauncherForm* f = audit();
    ASSERT_TRUE(f);
    runReport(f, "acDiseno");
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("VOUCHERAUDIT.BPL")));
}

} // namespace
