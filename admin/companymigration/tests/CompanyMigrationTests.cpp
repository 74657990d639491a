// Importing a company's master data: the source company's check, the kinds imported in
// their fixed order, the missing source, a server error part way and the dialog use.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

QString s(const char* t) { return QString::fromUtf8(t); }

const QString kDone = QStringLiteral("Se ha finalizado la Importación de los datos");

class CompanyMigration : public moduletest::ModuleFixture {
protected:
    CompanyMigration() : ModuleFixture(QStringLiteral("COMPANYMIGRATION.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S"));
        reply("TConsole.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmpr"}, {{2, "CLINICA NORTE"}}));
        reply("TConsole.ImportarDatosEmpresa", Reply().value("result", "OK"));
        form = open(QStringLiteral("TfrmCompanyMigrationView"));
        ASSERT_TRUE(form) << messages.texts().join('\n').toStdString();
    }

    void check(const QStringList& boxes)
    {
        for (const QString& b : boxes)
            find<QCheckBox>(form, b)->setChecked(true);
    }
    QStringList importRun()
    {
        messages.clear();
        fd::click(find<QPushButton>(form, "btAceptar"));
        fd::processEvents();
        return messages.texts();
    }
    QStringList tablesSent() const
    {
        QStringList out;
        for (const StandInRequest& r : calls("TConsole.ImportarDatosEmpresa"))
            out << r.param("EmpresaId") + ":" + r.param("Tabla");
        return out;
    }
    bool idle() const
    {
        return find<QGroupBox>(form, "pnForma")->isEnabled() && find<QLabel>(form, "lbProgreso")->text().isEmpty();
    }

    TfrmBase* form = nullptr;
};

TEST_F(CompanyMigration, TheFormOpensEmptyOnTheSourceCompany)
{
    EXPECT_EQ(form->Caption(), s("Importar Datos"));
    for (const char* box : {"chkProductos", "chkUsuarios", "chkManuales", "chkContratos"})
        EXPECT_FALSE(find<QCheckBox>(form, box)->isChecked()) << box;
    EXPECT_TRUE(find<QLabel>(form, "lbEmpresa")->text().isEmpty());
    EXPECT_TRUE(idle());
    EXPECT_EQ(form->FocusCtl(), find<QWidget>(form, "edEmpresa"));

    EXPECT_EQ(typeAndLeave(form, "edEmpresa", "2"), QString());
    EXPECT_EQ(lastParams("TConsole.getDatosEmpresa"), QStringList{"EmpresaId=2"});
    EXPECT_EQ(find<QLabel>(form, "lbEmpresa")->text(), s("CLINICA NORTE"));
    reply("TConsole.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmpr"}, {}));
    EXPECT_EQ(typeAndLeave(form, "edEmpresa", "99"), s("El número de Empresa especificado no corresponde a una Empresa válida"));
}

TEST_F(CompanyMigration, TheKindsGoInTheirFixedOrderWhateverTheOrderOfChecking)
{
    struct Case {
        QStringList checked;   // in the order the user checks them
        QStringList sent;
    };
    const Case cases[] = {
        {{"chkContratos", "chkProductos"}, {"2:IN_Articulo", "2:HC_Contrato"}},
        {{"chkManuales", "chkUsuarios", "chkContratos", "chkProductos"},
         {"2:IN_Articulo", "2:HC_Beneficiario", "2:CT_Precio", "2:HC_Contrato"}},
        {{"chkUsuarios"}, {"2:HC_Beneficiario"}},
        {{}, {}},
    };
    find<LookupComboBox>(form, "edEmpresa")->setText("2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checked.join(",").toStdString());
        for (const char* box : {"chkProductos", "chkUsuarios", "chkManuales", "chkContratos"})
            find<QCheckBox>(form, box)->setChecked(false);
        check(c.checked);
        const int before = calls("TConsole.ImportarDatosEmpresa").size();
        EXPECT_EQ(importRun(), QStringList{kDone});
        EXPECT_EQ(tablesSent().mid(before), c.sent);
        EXPECT_TRUE(idle());
    }
    EXPECT_EQ(lastParamNames("TConsole.ImportarDatosEmpresa"), (QStringList{"EmpresaId", "Tabla"}));
}

TEST_F(CompanyMigration, WithoutASourceNothingIsImported)
{
    check({"chkProductos", "chkManuales"});
    for (const char* source : {"", "ABC", "0"}) {
        SCOPED_TRACE(source);
        find<LookupComboBox>(form, "edEmpresa")->setText(QString::fromLatin1(source));
        EXPECT_EQ(importRun(), QStringList{s("No se ha especificado la empresa Origen para importar datos")});
        EXPECT_TRUE(calls("TConsole.ImportarDatosEmpresa").isEmpty());
        EXPECT_TRUE(idle());
    }
}

TEST_F(CompanyMigration, ASourceCompanyRefusedWhenTypedIsNotImportedFrom)
{
    const QString refused = s("El número de Empresa especificado no corresponde a una Empresa válida");
    check({"chkProductos"});
    reply("TConsole.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmpr"}, {}));
    ASSERT_EQ(typeAndLeave(form, "edEmpresa", "99"), refused);
    // The button is pressed with the refused id still in the box: leaving it for the
    // button refuses it again, and the run stops on it.
    const QStringList shown = importRun();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.filter(refused).size(), shown.size()) << shown.join('\n').toStdString();
    EXPECT_TRUE(calls("TConsole.ImportarDatosEmpresa").isEmpty());
    EXPECT_TRUE(idle());

    reply("TConsole.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmpr"}, {{2, "CLINICA NORTE"}}));
    ASSERT_EQ(typeAndLeave(form, "edEmpresa", "2"), QString());
    EXPECT_EQ(importRun(), QStringList{kDone});
    EXPECT_EQ(tablesSent(), QStringList{"2:IN_Articulo"});
}

// A failed kind ends the run there; the error names the kinds imported before it, so
// that they are not imported again.
TEST_F(CompanyMigration, AServerErrorEndsTheRunAtItsKindNamingTheKindsImportedBefore)
{
    find<LookupComboBox>(form, "edEmpresa")->setText("2");
    check({"chkProductos", "chkUsuarios", "chkContratos"});
    // The first import takes the standing reply, the second the error behind it.
    server.queue("TConsole.ImportarDatosEmpresa", StandInReply::exception(s("Beneficiarios duplicados")));
    EXPECT_EQ(importRun(), QStringList{s("Server Error: Beneficiarios duplicados\n"
                                         "Antes del error se importaron: Productos y Servicios")});
    EXPECT_EQ(tablesSent(), (QStringList{"2:IN_Articulo", "2:HC_Beneficiario"}));
    EXPECT_TRUE(idle());

    // The link lost at the third kind names both before it; lost at the first, none.
    StandInReply cut = StandInReply::value(QString());
    cut.fault = StandInReply::Fault::CloseBeforeReply;
    reply("TConsole.ImportarDatosEmpresa", Reply().value("result", "OK"));
    server.queue("TConsole.ImportarDatosEmpresa", Reply().value("result", "OK"));
    server.queue("TConsole.ImportarDatosEmpresa", cut);
    QStringList shown = importRun();
    ASSERT_EQ(shown.size(), 1);
    const QString before = s("\nAntes del error se importaron: Productos y Servicios, Usuario Sistema de Salud");
    EXPECT_TRUE(shown[0].endsWith(before)) << shown[0].toStdString();
    EXPECT_TRUE(idle());
    server.on("TConsole.ImportarDatosEmpresa", cut);
    shown = importRun();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0].contains(s("Antes del error"))) << shown[0].toStdString();
    EXPECT_TRUE(idle());
}

TEST_F(CompanyMigration, AsADialogBothButtonsEndItWithCancel)
{
    for (const char* button : {"btAceptar", "btCerrar"}) {
        SCOPED_TRACE(button);
        StringList lines;
        TfrmBase* dialog = shell->createForm(library, "TfrmCompanyMigrationView", &lines, {}, nullptr);
        ASSERT_TRUE(dialog);
        dialog->findChild<LookupComboBox*>("edEmpresa")->setText("2");
        dialog->findChild<QCheckBox*>("chkManuales")->setChecked(true);
        const int before = calls("TConsole.ImportarDatosEmpresa").size();
        QTimer::singleShot(0, [dialog, button] { dialog->findChild<QPushButton*>(button)->click(); });
        EXPECT_EQ(dialog->showModal(), mrCancel);
        EXPECT_EQ(calls("TConsole.ImportarDatosEmpresa").size(), before + (QLatin1String(button) == "btAceptar" ? 1 : 0));
        delete dialog;
    }
}

// A run refused (no source company) or stopped by the server keeps the dialog open with
// what the user chose, to correct it; "Cerrar" still ends it.
TEST_F(CompanyMigration, AsADialogARefusedOrFailedRunKeepsItOpenWithWhatWasChosen)
{
    struct Case {
        const char* name;
        const char* source;
        bool serverFails;
        const char* shown;
    };
    const Case cases[] = {
        {"no source company", "", false, "No se ha especificado la empresa Origen para importar datos"},
        {"the server refuses the kind", "2", true, "Server Error: Tarifas bloqueadas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.serverFails)
            server.on("TConsole.ImportarDatosEmpresa", StandInReply::exception(s("Tarifas bloqueadas")));
        else
            reply("TConsole.ImportarDatosEmpresa", Reply().value("result", "OK"));
        StringList lines;
        TfrmBase* dialog = shell->createForm(library, "TfrmCompanyMigrationView", &lines, {}, nullptr);
        ASSERT_TRUE(dialog);
        auto* empresa = dialog->findChild<LookupComboBox*>("edEmpresa");
        auto* manuales = dialog->findChild<QCheckBox*>("chkManuales");
        empresa->setText(QString::fromLatin1(c.source));
        manuales->setChecked(true);
        messages.clear();
        bool openAfterRun = false;
        QString keptSource;
        bool keptCheck = false;
        QTimer::singleShot(0, [&] {
            dialog->findChild<QPushButton*>("btAceptar")->click();
            fd::processEvents();
            openAfterRun = dialog->isVisible();
            keptSource = empresa->text();
            keptCheck = manuales->isChecked();
            dialog->findChild<QPushButton*>("btCerrar")->click();
        });
        EXPECT_EQ(dialog->showModal(), mrCancel);
        EXPECT_TRUE(openAfterRun);
        EXPECT_EQ(keptSource, QString::fromLatin1(c.source));
        EXPECT_TRUE(keptCheck);
        EXPECT_EQ(messages.texts(), QStringList{s(c.shown)});
        delete dialog;
    }
}

} // namespace
