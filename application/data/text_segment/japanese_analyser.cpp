/*
 * Opens a MeCab model from a dictionary folder and turns text into tokens with it. The factory
 * builds the model first and the tagger from it, and the object then owns both. Each analysis lets
 * the shared tagger fill a lattice of its own, walks the lattice's linked nodes and copies what it
 * needs into Qt strings before the lattice goes.
 */
#include "data/text_segment/japanese_analyser.h"

#include <QFile>

#include <mecab.h>

#include <stdexcept>
#include <string>

namespace orv
{

const QString JapaneseAnalyser::DEFAULT_DICTIONARY = QStringLiteral("/var/lib/mecab/dic/ipadic-utf8");

JapaneseAnalyser::JapaneseAnalyser(MeCab::Model* model, MeCab::Tagger* tagger)
    : model_(model), tagger_(tagger)
{
}

// Defined here, where mecab.h makes the model and tagger complete types that unique_ptr can
// delete. Members go in reverse order, so the tagger is destroyed before the model that made it.
JapaneseAnalyser::~JapaneseAnalyser() = default;

std::unique_ptr<JapaneseAnalyser> JapaneseAnalyser::open(const QString& dictionary_folder, QString& error)
{
    // The dictionary's own settings file stands in for the system-wide one,
    // which only says where the default dictionary is.
    QByteArray folder = QFile::encodeName(dictionary_folder);
    QByteArray settings = QFile::encodeName(dictionary_folder + QStringLiteral("/dicrc"));
    // Stands in the place of argv[0], the program's name; the options start after it.
    QByteArray program = "mecab";
    QByteArray dictionary_option = "-d";
    QByteArray settings_option = "-r";
    char* argv[] = {program.data(), dictionary_option.data(), folder.data(), settings_option.data(),
                    settings.data()};
    MeCab::Model* model = MeCab::createModel(int(std::size(argv)), argv);
    if (!model) {
        error = QString::fromUtf8(MeCab::getLastError());
        return nullptr;
    }
    MeCab::Tagger* tagger = model->createTagger();
    if (!tagger) {
        error = QString::fromUtf8(MeCab::getLastError());
        delete model;
        return nullptr;
    }
    return std::unique_ptr<JapaneseAnalyser>(new JapaneseAnalyser(model, tagger));
}

std::vector<MorphToken> JapaneseAnalyser::analyse(const QString& text) const
{
    // The lattice keeps a pointer to this buffer and its nodes point into it, so the buffer must
    // outlive the walk below.
    const QByteArray utf8 = text.toUtf8();
    const std::unique_ptr<MeCab::Lattice> lattice(model_->createLattice());
    lattice->set_sentence(utf8.constData(), std::size_t(utf8.size()));
    if (!tagger_->parse(lattice.get()))
        throw std::runtime_error(std::string("Japanese analysis failed: ") + lattice->what());
    std::vector<MorphToken> tokens;
    for (const MeCab::Node* node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        const QByteArray feature(node->feature);
        // A surface is not null-terminated, so its length must be passed.
        tokens.push_back({QString::fromUtf8(node->surface, node->length),
                          {QString::fromUtf8(feature.left(feature.indexOf(',')))}});
    }
    return tokens;
}

} // namespace orv
