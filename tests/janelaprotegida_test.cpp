// The viewers' base: an error in a viewer's event hook stops at the boundary and the run goes on.
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "support/Erros.h"
#include "support/TratadorErros.h"
#include "viewers/JanelaProtegida.h"

namespace
{
class JanelaQueFalha : public TJanelaProtegida<QWidget>
{
public:
    JanelaQueFalha()
    {
        alvo = new QLabel(this);
        alvo->installEventFilter(this);
    }
    QLabel *alvo;
    int mostras = 0;

protected:
    void aoMostrar() override
    {
        ++mostras;
        throw ErroArquivo("mostrar");
    }
    void aoRedimensionar() override { throw std::runtime_error("redimensionar"); }
    bool aoFiltrar(QObject *obj, QEvent *e) override
    {
        if (obj == alvo && e->type() == QEvent::Resize)
            throw ErroBanco("filtrar");
        return false;
    }
};
} // namespace

TEST(JanelaProtegida, EachHookErrorIsShownAndTheWindowGoesOn)
{
    TratadorErros::MensagensGuardadas erros;
    JanelaQueFalha janela;
    janela.show();
    janela.resize(300, 200);
    janela.alvo->resize(50, 20);
    janela.resize(320, 200);
    EXPECT_EQ(janela.mostras, 1);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.size(), QSize(320, 200));
    const QStringList m = erros.mensagens();
    EXPECT_EQ(m.count("mostrar"), 1);
    EXPECT_GE(m.count("filtrar"), 1);
    EXPECT_GE(m.count("redimensionar"), 2); // each resize reached its hook, failed and was shown
    EXPECT_EQ(m.count(), 1 + m.count("filtrar") + m.count("redimensionar"));
}
