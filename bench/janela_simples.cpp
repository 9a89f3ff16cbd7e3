// The yardstick of the start-up benchmark: a plain frameless Qt window, maximised, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget janela;
    janela.setWindowFlags(Qt::FramelessWindowHint);
    janela.showMaximized();
    return app.exec();
}
