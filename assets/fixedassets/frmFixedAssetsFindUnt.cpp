// "Buscar Activos Fijos": the filters of the asset register, kept by the register between
// searches. A group, responsible or dependency is looked up as it is left and stands for
// its id; an emptied one for none.
#include "assets/common/AssetChecks.h"
#include "assets/fixedassets/dmFixedAssetsUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class TfrmFixedAssetsFind : public TfrmBase {
public:
    explicit TfrmFixedAssetsFind(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmFixedAssetsFind"));
        setCaption(QStringLiteral("Buscar Activos Fijos"));
        auto* v = new QVBoxLayout(this);
        auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
        v->addWidget(pages, 1);
        TabSheet* sheet = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Activos "));
        auto* grid = new QGridLayout(sheet);
        int row = 0;
        const auto add = [&](const char* caption, QWidget* box, const char* nameLabel = nullptr) {
            auto* l = new QLabel(QString::fromUtf8(caption), sheet);
            l->setBuddy(box);
            grid->addWidget(l, row, 0);
            grid->addWidget(box, row, 1);
            if (nameLabel) {
                auto* name = new QLabel(sheet);
                name->setObjectName(QLatin1String(nameLabel));
                grid->addWidget(name, row, 2);
            }
            ++row;
        };
        edCodigoAct = new TextEdit(sheet, QStringLiteral("edCodigoAct"));
        edCodigoAct->setCharCase(TEditCharCase::ecUpperCase);
        add("Código :", edCodigoAct);
        edNombreAct = new TextEdit(sheet, QStringLiteral("edNombreAct"));
        edNombreAct->setCharCase(TEditCharCase::ecUpperCase);
        add("Nombre :", edNombreAct);
        edCodigoGrp = new LookupComboBox(sheet, QStringLiteral("edCodigoGrp"));
        add("Grupo :", edCodigoGrp, "lbNombreGrp");
        edResponsable = new LookupComboBox(sheet, QStringLiteral("edResponsable"));
        add("Responsable :", edResponsable, "lbNombreRes");
        cbEstado = new ImageComboBox(sheet, QStringLiteral("cbEstado"));
        cbEstado->Items().Add(QStringLiteral("Todos los Productos"), QStringLiteral("TD"));
        cbEstado->Items().Add(QStringLiteral("Productos Activos"), QStringLiteral("AC"));
        cbEstado->Items().Add(QStringLiteral("Dados de Baja"), QStringLiteral("CE"));
        cbEstado->setItemIndex(-1);
        add("&Estado :", cbEstado);
        edCodigoCar = new LookupComboBox(sheet, QStringLiteral("edCodigoCar"));
        add("Dependencia :", edCodigoCar, "lbNombreCar");
        edRegistros = new SpinEdit(sheet, QStringLiteral("edRegistros"));
        add("&Registros :", edRegistros);
        grid->setColumnStretch(2, 1);
        grid->setRowStretch(row, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        setFocusCtl(edCodigoAct);
        resize(520, 300);
    }

    void doCreateForm(StringList&) override
    {
        for (QLabel* l : findChildren<QLabel*>())
            if (l->objectName().startsWith(QLatin1String("lbNombre")))
                l->clear();
        edResponsable->setTag(0);
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para buscar activos fijos."));
        dmLocal = new TdmFixedAssets(this);
        dmLocal->setConexion(*dm, true);
        cbEstado->setImages(dm->ilImages);
        FFindCont = new TFindCont5(this, dmLocal->svrFind);
        FFindCont->setProperty("deleteBeforeControls", true);
        FFindCont->setActive(false);
        FFindCont->BuscarGrupoAct(edCodigoGrp);
        FFindCont->BuscarTercero(edResponsable, QStringLiteral("E"));
        FFindCont->BuscarCarpetaFull(edCodigoCar, 3);

        CodeCheck grupo = AssetChecks::groupCheck(edCodigoGrp->objectName());
        grupo.tagField = QStringLiteral("GrupoActId");
        grupo.labelObject = QStringLiteral("lbNombreGrp");
        grupo.labelField = QStringLiteral("NombreGrp");
        enlazar(*edCodigoGrp, std::move(grupo));
        CodeCheck responsable = AssetChecks::thirdPartyCheck(edResponsable->objectName());
        responsable.tagField = QStringLiteral("TerceroId");
        responsable.labelObject = QStringLiteral("lbNombreRes");
        responsable.labelField = QStringLiteral("NombreTerc");
        enlazar(*edResponsable, std::move(responsable));
        CodeCheck dependencia = AssetChecks::dependencyCheck(edCodigoCar->objectName());
        dependencia.tagField = QStringLiteral("CarpetaId");
        dependencia.labelObject = QStringLiteral("lbNombreCar");
        dependencia.labelField = QStringLiteral("NombreCar");
        enlazar(*edCodigoCar, std::move(dependencia));
        FFindCont->setActive(true);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        Results().clear();
        AddResultParam(QStringLiteral("CODIGOACT"), edCodigoAct->text().trimmed());
        AddResultParam(QStringLiteral("NOMBREACT"), edNombreAct->text());
        AddResultParam(QStringLiteral("GRUPOACTID"), QString::number(edCodigoGrp->Tag()));
        AddResultParam(QStringLiteral("RESPONSABLEID"), QString::number(edResponsable->Tag()));
        AddResultParam(QStringLiteral("REGISTROS"), edRegistros->text().trimmed());
        AddResultParam(QStringLiteral("CARPETAID"), QString::number(edCodigoCar->Tag()));
        // "Todos los Productos" is no filter, as choosing nothing.
        const int estado = cbEstado->ItemIndex();
        if (estado == 1 || estado == 2)
            AddResultParam(QStringLiteral("ESTADO"), cbEstado->Items()[estado].Value);
        Close(mrOk);
    }

    TextEdit* edCodigoAct = nullptr;
    TextEdit* edNombreAct = nullptr;
    LookupComboBox* edCodigoGrp = nullptr;
    LookupComboBox* edResponsable = nullptr;
    ImageComboBox* cbEstado = nullptr;
    LookupComboBox* edCodigoCar = nullptr;
    SpinEdit* edRegistros = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override
    {
        TfrmBase::showEvent(e);
        edCodigoAct->setFocus();
    }

private:
    // Each check starts by forgetting the id and the name shown; an emptied group or
    // responsible asks nothing more, the dependency is asked even empty.
    void enlazar(LookupComboBox& ABox, CodeCheck ACheck)
    {
        const QString label = ACheck.labelObject;
        CodeCheckEnv env;
        env.conn = dmLocal->svrCont;
        QPointer<TdmFixedAssets> dm(dmLocal);
        env.dataset = [dm](const QString&) { return dm ? dm->tbTrabajo : nullptr; };
        env.form = this;
        bindCodeCheck(ABox, std::move(ACheck), std::move(env));
        ABox.OnValidate = [this, box = &ABox, label, check = ABox.OnValidate](QVariant& AValue, QString& AErrorText,
                                                                               bool& AError) {
            box->setTag(0);
            if (auto* name = findChild<QLabel*>(label))
                name->clear();
            check(AValue, AErrorText, AError);
        };
    }

    TdmFixedAssets* dmLocal = nullptr;
    TFindCont5* FFindCont = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmFixedAssetsFind);
