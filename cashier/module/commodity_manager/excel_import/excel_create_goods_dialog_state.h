#pragma once

#include "net/cancel_token.h"

#include <QObject>
#include <QQmlEngine>
#include <QCoro/QCoroTask>

// The Excel goods import: downloads the import template in the interface's language, picks the
// filled workbook, uploads it and asks the server to create the goods from it. Made afresh with
// every opening of its dialog; closing the dialog cancels a running template download.
class ExcelCreateGoodsDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The template download under way: its fraction received, or -1 while its length is unknown.
    Q_PROPERTY(bool downloading READ downloading NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
    // Whether the import waits for the server ("determine" is disabled meanwhile).
    Q_PROPERTY(bool importing READ importing NOTIFY changed)
public:
    explicit ExcelCreateGoodsDialogState(QObject *parent = nullptr);
    ~ExcelCreateGoodsDialogState() override;

    // The deployment keys of the four template addresses, and their paths on the image host.
    static constexpr const char *templateZhKey = "goods_import/template_zh";
    static constexpr const char *templateEnKey = "goods_import/template_en";
    static constexpr const char *templateTwKey = "goods_import/template_tw";
    static constexpr const char *templateEsKey = "goods_import/template_es";
    // The template address for the interface's country ("CN", "US", "HK", "ES"; any other: the
    // simplified Chinese one).
    static QString getExampleUrl(const QString &countryCode);

    bool downloading() const { return _downloading; }
    qreal progress() const { return _progress; }
    QString fileName() const { return _fileName; }
    bool importing() const { return _importing; }
    QString filePath() const { return _filePath; }

    Q_INVOKABLE void downloadExample();
    Q_INVOKABLE void selectFile();
    Q_INVOKABLE void upload();
    QCoro::Task<> downloadTask();
    QCoro::Task<> selectTask();
    QCoro::Task<> uploadTask();

Q_SIGNALS:
    void changed();
    // The import has finished: the dialog closes (and, with failed goods, their list opens).
    void finished();

private:
    CancelTokenPtr _cancelToken;
    bool _downloading = false;
    qreal _progress = 0;
    QString _fileName;
    QString _filePath;
    bool _importing = false;
};
