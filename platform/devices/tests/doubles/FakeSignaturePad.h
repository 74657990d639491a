#pragma once
// A signature pad in memory for the tests of the signature dialogs: the test signs with
// an image; clears are counted, so a test sees the dialog clear the pad.
#include "platform/devices/SignaturePad.h"

class FakeSignaturePad : public SignaturePad {
public:
    QWidget* widget() override { return nullptr; }
    void ClearTablet() override
    {
        ++clears;
        m_image = QImage();
    }
    bool hasSignature() const override { return !m_image.isNull(); }
    QImage signature() const override { return m_image; }

    // What the patient signs.
    void sign(const QImage& image) { m_image = image; }
    int clears = 0;

private:
    QImage m_image;
};
