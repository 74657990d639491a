#pragma once
// The code checks the accounting editors bind to the boxes of the record they edit.
#include "framework/formfoundation/catalog/CodeCheck.h"

#include <QPointer>
#include <QString>

#include <functional>

class DataEditor;
class TClientDataSet;

// The record's third party by identification: thirdPartyCheck, the reply's TerceroId and
// NombreTerc taken by the record's fields of those names.
CodeCheck recordThirdPartyCheck(const QString& AObjectName);

// A check's after-hook that runs the form's member on the reply while the form lives:
//     tipo.after = afterCheck(this, &TfrmTreasuryDocumentsEdit::tipoDocumentoValido);
template <class Form>
std::function<void(TClientDataSet&, DataEditor&)> afterCheck(Form* AForm, void (Form::*AMember)(TClientDataSet&))
{
    QPointer<Form> self(AForm);
    return [self, AMember](TClientDataSet& reply, DataEditor&) {
        if (self)
            (self.data()->*AMember)(reply);
    };
}
