#include "admin/companymigration/frmCompanyMigrationViewUnt.h"

#include "admin/companymigration/dmCompanyMigrationUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

QUORLA_REGISTER_FORM(TfrmCompanyMigrationView);

TfrmCompanyMigrationView::TfrmCompanyMigrationView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmCompanyMigrationView"));
    setCaption(QStringLiteral("Importar Datos"));
    pnForma = new QGroupBox(this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    auto* v = new QVBoxLayout(pnForma);
    auto* pages = new PageControl(pnForma, QStringLiteral("pcDatos"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsDatos"), QStringLiteral(" Datos a Importar "));
    auto* g = new QGridLayout(sheet);
    edEmpresa = new LookupComboBox(sheet, QStringLiteral("edEmpresa"));
    lbEmpresa = new Label(QString(), sheet, QStringLiteral("lbEmpresa"));
    g->addWidget(new QLabel(QStringLiteral("Copiar Desde :"), sheet), 0, 0);
    g->addWidget(edEmpresa, 0, 1);
    g->addWidget(lbEmpresa, 0, 2);
    const auto check = [&](const char* name, const char* caption) {
        auto* c = new QCheckBox(QString::fromUtf8(caption), sheet);
        c->setObjectName(QString::fromLatin1(name));
        g->addWidget(c, g->rowCount(), 1, 1, 2);
        return c;
    };
    chkProductos = check("chkProductos", "Productos y Servicios");
    chkUsuarios = check("chkUsuarios", "Usuario Sistema de Salud");
    chkManuales = check("chkManuales", "Manuales Tarifarios");
    chkContratos = check("chkContratos", "Contratos de Salud");
    g->setColumnStretch(2, 1);
    g->setRowStretch(g->rowCount(), 1);
    v->addWidget(pages, 1);

    auto* bottom = new QHBoxLayout;
    lbProgreso = new QLabel(pnForma);
    lbProgreso->setObjectName(QStringLiteral("lbProgreso"));
    btCerrar = new QPushButton(QStringLiteral("Cerrar"), pnForma);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    btAceptar = new QPushButton(QStringLiteral("Importar Datos"), pnForma);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    bottom->addWidget(lbProgreso, 1);
    bottom->addWidget(btCerrar);
    bottom->addWidget(btAceptar);
    v->addLayout(bottom);
    pnForma->resize(520, 300);
    pnForma->hide();

    // Shown as a dialog, both buttons end it with Cancel: the import runs first. A run
    // refused or stopped by an error keeps the dialog open with the company and the
    // kinds chosen, to correct them or close.
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) {
                btAceptarClick();
                if (isShownModally())
                    setModalResult(mrCancel);
            }));
    connect(btCerrar, &QPushButton::clicked, this, guardedSlot([this](bool) { Close(mrCancel); }));
}

void TfrmCompanyMigrationView::doCreateForm(StringList&)
{
    lbEmpresa->setText(QString());
    lbProgreso->setText(QString());
    dmLocal = new TdmCompanyMigration(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"Importar Datos\"."));
    dmLocal->setConexion(*dm, true);
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FFindCont->BuscarEmpresa(edEmpresa);
    edEmpresa->Properties().CharCase = TEditCharCase::ecUpperCase;
    edEmpresa->Properties().DropDownRows = 12;
    bindCompanyCheck(*edEmpresa, QStringLiteral("getDatosEmpresa"), QStringLiteral("lbEmpresa"), dmLocal->svrCont,
                     dmLocal->tbTrabajo, this);
    FFindCont->setActive(true);
    setFocusCtl(edEmpresa);
    ShowLikeForm(pnForma);
}

void TfrmCompanyMigrationView::btAceptarClick()
{
    pnForma->setEnabled(false);
    const auto restore = qScopeGuard([this] {
        dmLocal->svrCont->CloseConexion(false);
        lbProgreso->setText(QString());
        pnForma->setEnabled(true);
    });
    // Always in this order, whatever the order in which the boxes were checked.
    const std::pair<QCheckBox*, const char*> kinds[] = {
        {chkProductos, "IN_Articulo"}, {chkUsuarios, "HC_Beneficiario"}, {chkManuales, "CT_Precio"}, {chkContratos, "HC_Contrato"}};
    // A kind that fails ends the run there; its error names the kinds imported before it,
    // so that they are not imported a second time.
    QStringList importados;
    try {
        for (const auto& [box, tabla] : kinds)
            if (box->isChecked()) {
                ImportarDatos(QString::fromLatin1(tabla));
                importados << box->text();
            }
    } catch (const AbortError&) {
        throw;
    } catch (const std::exception& e) {
        if (importados.isEmpty())
            throw;
        const auto* app = dynamic_cast<const AppError*>(&e);
        const QString error = app ? app->message() : QString::fromUtf8(e.what());
        throw AppError(error + QStringLiteral("\nAntes del error se importaron: ")
                       + importados.join(QStringLiteral(", ")));
    }
    ShowMessage(QStringLiteral("Se ha finalizado la Importación de los datos"));
}

void TfrmCompanyMigrationView::ImportarDatos(const QString& ATabla)
{
    lbProgreso->setText(QStringLiteral("Importando ") + ATabla + QStringLiteral("..."));
    lbProgreso->repaint();
    // A source company refused when it was typed is still in the box: nothing is
    // imported from it until it is corrected.
    VerificarOnExits(edEmpresa);
    const int origen = StrToIntDef(edEmpresa->Text().trimmed(), 0);
    if (origen == 0)
        RaiseException(edEmpresa, QStringLiteral("No se ha especificado la empresa Origen para importar datos"));
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ImportarDatosEmpresa"), QStringLiteral("TConsole"));
    call->AddParam(QStringLiteral("EmpresaId"), origen);
    call->AddParam(QStringLiteral("Tabla"), ATabla);
    call->ExecuteUpdate();
}
