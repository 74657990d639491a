#pragma once
// The small health catalogues (beds, co-payments, annual parameters, regimes,
// objection types, flow-sheet groups and variables, vaccination plan): replies of
// the stand-in for their calls and the ways a user drives their lists and editors.
#include "health/healthsettings/tests/HealthSettingsFixture.h"
#include "health/healthsettings/tests/CatalogTestHelpers.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

namespace hs {

inline const QStringList kCamaCols{"CamaId:I",  "CodigoCama:S10", "NombreCama", "CodigoHab:S10", "SedeId:I",
                                   "NombreSede", "UbicacionId:I",  "CodigoUbc:S10", "NombreUbc"};
inline const QStringList kCopagoCols{"PerAno:I", "Regimen:S2", "NivelVinc:S2", "Copago:F", "MaxCoPago:F", "CuotaMod:F"};
inline const QStringList kVacunaCols{"VacunaId:I",   "ProductoId:I", "CodigoProd:S20", "NombreProd",
                                     "NombreVacuna", "GrupoVacuna",  "EdadVacuna",     "Resolucion:S10",
                                     "DosisVacuna",  "OrdenId:I"};

class SmallCatalogs : public HealthSettingsFixture {
protected:
    CatalogListForm* openList(const QString& cls, const QStringList& lines = {})
    {
        auto* f = dynamic_cast<CatalogListForm*>(open(cls, lines));
        EXPECT_NE(f, nullptr) << s(cls);
        return f;
    }
    CatalogEditorForm* openEditor(const QString& cls, const QStringList& lines)
    {
        auto* f = dynamic_cast<CatalogEditorForm*>(open(cls, lines));
        EXPECT_NE(f, nullptr) << s(cls);
        return f;
    }
    static void closeForm(TfrmBase* f)
    {
        if (f)
            f->Close(mrCancel);
        fd::processEvents();
    }
    // As a user does: the value entered into the editor, then the editor left.
    static void type(CatalogEditorForm& f, const QString& control, const QVariant& value)
    {
        DataEditor* e = f.editor(control);
        ASSERT_NE(e, nullptr) << s(control);
        e->setEditValue(value);
        e->setEditModified(true);
        e->postEditValue();
    }
    // The user picks the item of an image combo holding that value.
    static void choose(CatalogEditorForm& f, const QString& control, const QString& value)
    {
        auto* combo = qobject_cast<ImageComboBox*>(f.control(control));
        ASSERT_NE(combo, nullptr) << s(control);
        const int i = combo->Items().indexOfValue(value);
        ASSERT_GE(i, 0) << s(control) << " " << s(value);
        combo->setCurrentIndex(i);
        combo->postEditValue();
    }
    // The items of an image combo as "value=description".
    static QStringList items(CatalogEditorForm& f, const QString& control)
    {
        QStringList out;
        auto* combo = qobject_cast<ImageComboBox*>(f.control(control));
        if (!combo)
            return {QStringLiteral("<no combo>")};
        for (int i = 0; i < combo->Items().Count(); ++i)
            out << combo->Items()[i].Value + QLatin1Char('=') + combo->Items()[i].Description;
        return out;
    }
    // The one record of the latest save call of that method.
    QVariantMap savedRecord(const QString& classMethod) const
    {
        const QList<StandInRequest> all = calls(classMethod);
        if (all.isEmpty())
            return {};
        const QList<QVariantMap> rows = rowsOf(all.last().param(QStringLiteral("Registro")));
        return rows.isEmpty() ? QVariantMap() : rows.first();
    }
};

} // namespace hs
