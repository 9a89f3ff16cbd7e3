// Loaders of the wiring diagrams and of the test-mode description.
#include "app/TfrmPrincipal.h"

#include <QTextEdit>

void TfrmPrincipal::btnEsquemaClick() {}
void TfrmPrincipal::btnCaracteristicasClick() {}

void TfrmPrincipal::EscreveTextoParam(QTextEdit *_RichEdit)
{
    Q_UNUSED(_RichEdit);
}
