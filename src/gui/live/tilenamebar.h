#ifndef TILENAMEBAR_H
#define TILENAMEBAR_H

#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The bar under a tile's picture: the name (plain text, shown while it has
// text and the bar is on) and the audio button (mute or louder icon). Its
// widgets are children of the tile, laid out by layout().
//
// GUI thread only.
class TileNameBar
{
public:
    explicit TileNameBar(QWidget* tile);

    QHBoxLayout* layout() const { return box; }
    QPushButton* audioButton() const { return button; }

    void setText(const QString& text);
    QString text() const;
    void showBar(bool show);
    // Shows or hides the audio button, with the mute icon.
    void showAudioIcon(bool show);
    // The button's icon: louder while the tile plays its audio.
    void setAudioPlaying(bool playing);
    void showPtzIcon(bool show) { ptzIconShown = show; }
    // The name's background colour (a style sheet colour name).
    void setColour(const QString& colour);

private:
    QHBoxLayout* box;
    QLabel* label;
    QPushButton* button;
    bool hasText = false;
    bool barShown = true;
    bool audioIconShown = false;
    bool ptzIconShown = true;
};

#endif // TILENAMEBAR_H
