/*
 * Fills the two picture-task slots of PrinterTestPrint with lambdas that pass a test's sample on
 * to PicturePrintPipeline, one for receipts and one for labels.
 */
#include "pub/printer/print/printer_print_wiring.h"

#include "pub/printer/pic/picture_print_pipeline.h"
#include "pub/printer/print/printer_test_print.h"

void PrinterPrintWiring::install()
{
    PrinterTestPrint::setPictureTasks({[](PrinterDevice device, PrintContent content) {
                                           PicturePrintPipeline::addReceiptPrinterTask(std::move(device), std::move(content));
                                           // True means only that the job was passed on, not that
                                           // it has been printed.
                                           return true;
                                       },
                                       [](PrinterDevice device, PrintContent content) {
                                           PicturePrintPipeline::addLabelPrinterTask(std::move(device), std::move(content));
                                           return true;
                                       }});
}
