// The shared rows of the consultations as a record lays them out: the event of an
// accident, a poisoning or violence, its hours beside their dates.

#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"

#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const LayoutRow kPagina[] = {
    {LayoutKind::Page, "tsBasicos", " Datos Consulta "},
};

TEST(HistoryRows, TheViolenceEventShowsEachHourBesideItsDateUnderOneCaption)
{
    QWidget root;
    auto* pages = new PageControl(&root, QStringLiteral("pcAtencion"));
    RecordLayout(joinRows({kPagina, HistoryRows::violenceEvent()})).build(pages);
    HistoryRows::placeViolenceEvent(&root);

    const struct {
        const char* fecha;
        const char* caption;
        const char* grupo;       // the group the date and its hour stand in
        const char* notificado;  // the notification's "Si"/"No" answer; nullptr: the event's own date
    } fechas[] = {
        {"FechaOcurrencia", "Fecha y Hora de la Ocurrencia * :", "GrupoViolencia", nullptr},
        {"FechaNotifPol", "Fecha y Hora :", "gbNotificaPolicia", "NotificaPolicia"},
        {"FechaNotifFam", "Fecha y Hora :", "gbNotificaFamilia", "NotificaFamilia"},
        {"FechaNotifInst", "Fecha y Hora :", "gbNotificaInstSalud", "NotificaInstSalud"},
    };
    for (const auto& f : fechas) {
        SCOPED_TRACE(f.fecha);
        QWidget* dia = FormControls::control(&root, QString::fromLatin1(f.fecha));
        QWidget* hora = FormControls::control(&root, QString::fromLatin1(f.fecha) + QStringLiteral("Hora"));
        ASSERT_NE(dia, nullptr);
        ASSERT_NE(hora, nullptr);
        ASSERT_NE(FormControls::labelOf(dia), nullptr);
        EXPECT_EQ(FormControls::labelOf(dia)->text(), QString::fromUtf8(f.caption));
        EXPECT_EQ(FormControls::labelOf(hora), nullptr);
        EXPECT_EQ(dia->parentWidget()->objectName(), QString::fromLatin1(f.grupo));
        EXPECT_EQ(hora->parentWidget(), dia->parentWidget());
        // One row of the group's form holds both, the date first.
        auto* form = qobject_cast<QFormLayout*>(dia->parentWidget()->layout());
        ASSERT_NE(form, nullptr);
        bool juntos = false;
        for (int i = 0; i < form->rowCount(); ++i)
            if (QLayoutItem* item = form->itemAt(i, QFormLayout::FieldRole); item && item->layout()) {
                QLayout* line = item->layout();
                if (line->indexOf(dia) == 0 && line->indexOf(hora) == 1)
                    juntos = true;
            }
        EXPECT_TRUE(juntos);
        if (f.notificado) {
            auto* respuesta = root.findChild<QGroupBox*>(QString::fromLatin1(f.notificado));
            ASSERT_NE(respuesta, nullptr);
            EXPECT_EQ(respuesta->title(), QStringLiteral("Notificado :"));
            EXPECT_EQ(respuesta->parentWidget()->objectName(), QString::fromLatin1(f.grupo));
        }
    }
    // Placing them again changes nothing.
    HistoryRows::placeViolenceEvent(&root);
    EXPECT_EQ(FormControls::labelOf(FormControls::control(&root, QStringLiteral("FechaNotifPol")))->text(),
              QStringLiteral("Fecha y Hora :"));
}

} // namespace
