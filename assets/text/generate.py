#!/usr/bin/env python3
"""Drafting aid: writes the language list, one text table per shipped language, and docs/texts.md.

The tables it writes under assets/Resources/Table are the committed sources; the build never runs this.
Re-run after editing TEXTS:  python3 assets/text/generate.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, '..', 'Resources', 'Table')
DOC = os.path.join(HERE, '..', '..', 'docs', 'texts.md')

LANGS = ['English', 'Chinese', 'ChineseTraditional', 'Japanese', 'Spanish']

# Device language numbers in platform order; the language list row for number n has the ID n + 1.
DEVICE = ['Afrikaans', 'Arabic', 'Basque', 'Belarusian', 'Bulgarian', 'Catalan', 'Chinese', 'Czech', 'Danish',
          'Dutch', 'English', 'Estonian', 'Faroese', 'Finnish', 'French', 'German', 'Greek', 'Hebrew', 'Hungarian',
          'Icelandic', 'Indonesian', 'Italian', 'Japanese', 'Korean', 'Latvian', 'Lithuanian', 'Norwegian',
          'Polish', 'Portuguese', 'Romanian', 'Russian', 'SerboCroatian', 'Slovak', 'Slovenian', 'Spanish',
          'Swedish', 'Thai', 'Turkish', 'Ukrainian', 'Vietnamese', 'ChineseSimplified', 'ChineseTraditional',
          'Unknown']
TABLE_FOR = {'Chinese': 'Chinese', 'ChineseSimplified': 'Chinese', 'ChineseTraditional': 'ChineseTraditional',
             'Japanese': 'Japanese', 'Spanish': 'Spanish'}

PRIVACY_EN = ('Welcome to Zandoro! Before you start, please read our Privacy Policy. We use your device\'s '
              'identifiers and usage data to show ads and to improve the app. Your characters and pictures stay '
              'on your device. Tap "Agree" to accept and continue.')
PRIVACY_ZH = '欢迎来到 Zandoro！开始之前，请阅读我们的隐私政策。我们会使用设备标识和使用数据来展示广告并改进应用。你的角色和图片只保存在你的设备上。点击“同意”即表示接受并继续。'
PRIVACY_TW = '歡迎來到 Zandoro！開始之前，請閱讀我們的隱私權政策。我們會使用裝置識別碼和使用資料來顯示廣告並改進應用程式。你的角色和圖片只保存在你的裝置上。點擊「同意」即表示接受並繼續。'
PRIVACY_JA = 'Zandoro へようこそ！はじめる前に、プライバシーポリシーをお読みください。広告の表示とアプリの改善のために、端末の識別子と利用データを使用します。キャラクターと画像はあなたの端末にだけ保存されます。「同意する」をタップして続けてください。'
PRIVACY_ES = ('¡Bienvenido a Zandoro! Antes de empezar, lee nuestra Política de privacidad. Usamos los '
              'identificadores del dispositivo y los datos de uso para mostrar anuncios y mejorar la app. Tus '
              'personajes e imágenes se quedan en tu dispositivo. Toca "Aceptar" para continuar.')

# id: (purpose, English, Simplified Chinese, Traditional Chinese, Japanese, Spanish)
TEXTS = {
    # Shared buttons and toasts
    10001: ('button: confirm', 'OK', '确定', '確定', 'OK', 'Aceptar'),
    10002: ('button: cancel', 'Cancel', '取消', '取消', 'キャンセル', 'Cancelar'),
    10003: ('button: yes', 'Yes', '是', '是', 'はい', 'Sí'),
    10004: ('button: no', 'No', '否', '否', 'いいえ', 'No'),
    10005: ('button: close', 'Close', '关闭', '關閉', '閉じる', 'Cerrar'),
    10006: ('loading screen', 'Loading...', '加载中...', '載入中...', '読み込み中...', 'Cargando...'),
    10007: ('button: back', 'Back', '返回', '返回', '戻る', 'Volver'),
    10020: ('toast: picture written to the picture folder', 'Save Success!', '保存成功！', '儲存成功！', '保存しました！', '¡Guardado!'),
    10021: ('toast: work saved', 'Saved to My Works', '已保存到我的作品', '已儲存到我的作品', 'マイ作品に保存しました', 'Guardado en Mis obras'),
    10022: ('toast: part unlocked', 'Unlocked!', '已解锁！', '已解鎖！', 'ロック解除！', '¡Desbloqueado!'),
    10023: ('toast: storage permission refused', 'Please allow access to your photos to save pictures.',
            '请允许访问相册以保存图片。', '請允許存取相簿以儲存圖片。', '画像を保存するには写真へのアクセスを許可してください。',
            'Permite el acceso a tus fotos para guardar imágenes.'),
    10024: ('toast: no free random outfits left', 'No free random outfits left. Watch a video for 3 more!',
            '免费随机次数用完了，看视频再得 3 次！', '免費隨機次數用完了，看影片再得 3 次！', '無料のランダムはおしまい。動画を見て 3 回ゲット！',
            'No quedan conjuntos aleatorios gratis. ¡Mira un video y consigue 3 más!'),
    10025: ('toast: reward granted', 'Reward received!', '获得奖励！', '獲得獎勵！', 'ごほうびをゲット！', '¡Recompensa recibida!'),
    10026: ('toast: work deleted', 'Work deleted', '作品已删除', '作品已刪除', '作品を削除しました', 'Obra eliminada'),
    10027: ('toast: rewarded video not ready (ad layer)', 'The video is not ready yet. Please try again later.',
            '视频还没准备好，请稍后再试。', '影片還沒準備好，請稍後再試。', '動画の準備ができていません。しばらくしてからお試しください。',
            'El video aún no está listo. Inténtalo más tarde.'),
    10028: ('toast: name changed', 'Name saved', '名字已保存', '名字已儲存', '名前を保存しました', 'Nombre guardado'),
    # Start screen
    10101: ('start screen: pulsing start text', 'Tap to start', '点击开始', '點擊開始', 'タップしてスタート', 'Toca para empezar'),
    10102: ('start screen: subtitle', 'Dress-up studio', '换装工作室', '換裝工作室', 'きせかえスタジオ', 'Estudio de moda'),
    # Dress screen
    10201: ('dress screen: colour button', 'Color', '颜色', '顏色', 'カラー', 'Color'),
    10202: ('dress screen: random button', 'Random', '随机', '隨機', 'ランダム', 'Aleatorio'),
    10203: ('dress screen: save button (opens My Works)', 'Save', '保存', '儲存', '保存', 'Guardar'),
    10204: ('dress screen: photo button (opens the save window)', 'Photo', '拍照', '拍照', '写真', 'Foto'),
    10205: ('dress screen: speech bubble placeholder', 'Say something...', '说点什么...', '說點什麼...', 'なにか話そう...', 'Di algo...'),
    10206: ('dress screen: video unlock hint on a locked item', 'Watch a video to unlock', '观看视频解锁', '觀看影片解鎖', '動画を見てロック解除', 'Mira un video para desbloquear'),
    10207: ('dress screen: free random outfits left, followed by the number', 'Free:', '免费：', '免費：', '無料：', 'Gratis:'),
    # Colour panel
    10301: ('colour panel: title', 'Colors', '颜色', '顏色', 'カラー', 'Colores'),
    10302: ('colour panel: layer toggle 1', 'Layer 1', '图层 1', '圖層 1', 'レイヤー 1', 'Capa 1'),
    10303: ('colour panel: layer toggle 2', 'Layer 2', '图层 2', '圖層 2', 'レイヤー 2', 'Capa 2'),
    10304: ('colour panel: layer toggle 3', 'Layer 3', '图层 3', '圖層 3', 'レイヤー 3', 'Capa 3'),
    10305: ('colour panel: layer toggle 4', 'Layer 4', '图层 4', '圖層 4', 'レイヤー 4', 'Capa 4'),
    # Save window
    10401: ('save window: title', 'Save Picture', '保存图片', '儲存圖片', '画像を保存', 'Guardar imagen'),
    10402: ('save window: save button (stores the work)', 'Save', '保存', '儲存', '保存', 'Guardar'),
    10403: ('save window: photo button (writes the picture)', 'Photo', '拍照', '拍照', '写真', 'Foto'),
    10404: ('save window: flip button', 'Flip', '翻转', '翻轉', '反転', 'Voltear'),
    10405: ('save window: filter row label', 'Filters', '滤镜', '濾鏡', 'フィルター', 'Filtros'),
    10406: ('save window: filter strength slider', 'Strength', '强度', '強度', '強さ', 'Intensidad'),
    10410: ('filter 0 (neutral)', 'Original', '原图', '原圖', 'オリジナル', 'Original'),
    10411: ('filter 1', 'Rose', '玫瑰', '玫瑰', 'ローズ', 'Rosa'),
    10412: ('filter 2', 'Berry', '莓果', '莓果', 'ベリー', 'Baya'),
    10413: ('filter 3', 'Plum', '梅子', '梅子', 'プラム', 'Ciruela'),
    10414: ('filter 4', 'Ocean', '海洋', '海洋', 'オーシャン', 'Océano'),
    10415: ('filter 5', 'Lagoon', '泻湖', '瀉湖', 'ラグーン', 'Laguna'),
    10416: ('filter 6', 'Meadow', '草地', '草地', 'メドウ', 'Pradera'),
    10417: ('filter 7', 'Sunny', '阳光', '陽光', 'サニー', 'Soleado'),
    # Works gallery
    10501: ('works gallery: title', 'My Works', '我的作品', '我的作品', 'マイ作品', 'Mis obras'),
    10502: ('works gallery: the tile that starts a new character', 'New Archive', '新建存档', '新建存檔', '新しく作る', 'Nuevo archivo'),
    # Edit, rename and delete windows
    10601: ('edit window: title', 'My Character', '我的角色', '我的角色', 'マイキャラ', 'Mi personaje'),
    10602: ('edit window: edit button (reopens the work in the dress screen)', 'Edit', '编辑', '編輯', '編集', 'Editar'),
    10603: ('edit window: save-picture button', 'Save Picture', '保存图片', '儲存圖片', '画像を保存', 'Guardar imagen'),
    10604: ('edit window: delete button', 'Delete', '删除', '刪除', '削除', 'Eliminar'),
    10605: ('edit window: name field label', 'Name', '名字', '名字', '名前', 'Nombre'),
    10606: ('edit window: name field placeholder', 'Tap to rename', '点击改名', '點擊改名', 'タップして名前を変更', 'Toca para renombrar'),
    10607: ('delete window: confirmation text', 'Delete this work? This cannot be undone.', '确定删除这个作品吗？删除后无法恢复。',
            '確定刪除這個作品嗎？刪除後無法復原。', 'この作品を削除しますか？元に戻せません。', '¿Eliminar esta obra? No se puede deshacer.'),
    10608: ('delete window: confirm button', 'Delete', '删除', '刪除', '削除', 'Eliminar'),
    10609: ('delete window: keep button', 'Keep', '保留', '保留', 'やめる', 'Conservar'),
    # Age gate and privacy
    10701: ('privacy page: title', 'Privacy Notice', '隐私说明', '隱私說明', 'プライバシーについて', 'Aviso de privacidad'),
    10702: ('privacy page: notice text', PRIVACY_EN, PRIVACY_ZH, PRIVACY_TW, PRIVACY_JA, PRIVACY_ES),
    10703: ('privacy and age pages: policy link button', 'Privacy Policy', '隐私政策', '隱私權政策', 'プライバシーポリシー', 'Política de privacidad'),
    10704: ('privacy page: accept button', 'Agree', '同意', '同意', '同意する', 'Aceptar'),
    10705: ('age page: title', 'How old are you?', '你几岁了？', '你幾歲了？', 'なんさいですか？', '¿Cuántos años tienes?'),
    10706: ('age page: hint under the wheels', 'Turn the wheels to choose your age', '转动转轮选择年龄', '轉動轉輪選擇年齡', 'ホイールを回して年齢をえらんでね', 'Gira las ruedas para elegir tu edad'),
    10707: ('age page: OK button', 'OK', '确定', '確定', 'OK', 'Aceptar'),
    # Rating and reward
    10801: ('rating panel: title', 'Do you like Zandoro?', '喜欢 Zandoro 吗？', '喜歡 Zandoro 嗎？', 'Zandoro は好き？', '¿Te gusta Zandoro?'),
    10802: ('rating panel: text', 'Give us five stars and get a surprise outfit!', '给我们五星好评，领取惊喜装扮！',
            '給我們五星好評，領取驚喜裝扮！', '星 5 つで評価して、サプライズ衣装をゲット！', '¡Danos cinco estrellas y consigue un conjunto sorpresa!'),
    10803: ('reward panel: title', 'New parts unlocked!', '新装扮已解锁！', '新裝扮已解鎖！', '新しいパーツをゲット！', '¡Nuevas piezas desbloqueadas!'),
    10804: ('reward panel: collect button', 'Collect', '领取', '領取', '受け取る', 'Recoger'),
    # Music panel
    10901: ('music panel: title', 'Settings', '设置', '設定', '設定', 'Ajustes'),
    10902: ('music panel: music switch label', 'Music', '音乐', '音樂', '音楽', 'Música'),
    10903: ('music panel: switch on', 'On', '开', '開', 'オン', 'Sí'),
    10904: ('music panel: switch off', 'Off', '关', '關', 'オフ', 'No'),
    # Category names, for tab labels or accessibility (id 11000 + category)
    11001: ('category 1', 'Body', '身体', '身體', 'からだ', 'Cuerpo'),
    11002: ('category 2', 'Ears', '耳朵', '耳朵', 'みみ', 'Orejas'),
    11003: ('category 3', 'Eyes', '眼睛', '眼睛', 'め', 'Ojos'),
    11004: ('category 4', 'Bangs', '刘海', '瀏海', 'まえがみ', 'Flequillo'),
    11005: ('category 5', 'Back hair', '后发', '後髮', 'うしろがみ', 'Pelo'),
    11006: ('category 6', 'Mouth', '嘴巴', '嘴巴', 'くち', 'Boca'),
    11007: ('category 7', 'Eyebrows', '眉毛', '眉毛', 'まゆげ', 'Cejas'),
    11008: ('category 8', 'Face art', '脸饰', '臉飾', 'フェイスアート', 'Maquillaje'),
    11009: ('category 9', 'Stickers', '贴纸', '貼紙', 'ステッカー', 'Pegatinas'),
    11010: ('category 10', 'Glasses & masks', '眼镜面具', '眼鏡面具', 'めがね・マスク', 'Gafas y máscaras'),
    11011: ('category 11', 'Headwear', '头饰', '頭飾', 'かみかざり', 'Tocados'),
    11012: ('category 12', 'Clothes', '服装', '服裝', 'ふく', 'Ropa'),
    11013: ('category 13', 'Held items', '手持', '手持', 'もちもの', 'Objetos'),
    11014: ('category 14', 'Wings', '翅膀', '翅膀', 'はね', 'Alas'),
    11015: ('category 15', 'Speech bubble', '对话框', '對話框', 'ふきだし', 'Bocadillo'),
    11016: ('category 16', 'Background', '背景', '背景', 'はいけい', 'Fondo'),
}


def write_table(name, rows):
    with open(os.path.join(TABLES, name + '.txt'), 'w', encoding='utf-8', newline='\n') as f:
        f.write('[\n')
        f.write(',\n'.join(json.dumps(r, ensure_ascii=False, separators=(',', ':')) for r in rows))
        f.write('\n]')


def main():
    write_table('default_language', [dict(ID=n + 1, jsonName='language_' + TABLE_FOR.get(name, 'English'))
                                     for n, name in enumerate(DEVICE)])
    for k, lang in enumerate(LANGS):
        write_table('language_' + lang, [dict(ID=i, text=t[k + 1]) for i, t in TEXTS.items()])
    with open(DOC, 'w', encoding='utf-8') as f:
        f.write('# Language texts\n\n')
        f.write('Every string a screen shows has a number; a `LanguageText` with that `langId` (or a `LangID` toast)\n'
                'shows it in the current language. The tables are "Table/language_English", "language_Chinese"\n'
                '(Simplified), "language_ChineseTraditional", "language_Japanese" and "language_Spanish"; every\n'
                'other device language points at English in "Table/default_language". All tables hold the same\n'
                'numbers. Edit `assets/text/generate.py` and re-run it to change a text.\n\n')
        f.write('Ranges: 10001-10099 shared buttons and toasts, 10101 start, 10201 dress screen, 10301 colour panel,\n'
                '10401 save window (10410-10417 the eight filters by index), 10501 works gallery, 10601 edit, rename\n'
                'and delete windows, 10701 privacy notice and age gate, 10801 rating and reward, 10901 music panel,\n'
                '11001-11016 category names (11000 + category).\n\n')
        f.write('| Number | Purpose | English |\n|---|---|---|\n')
        for i, t in TEXTS.items():
            en = t[1] if len(t[1]) < 60 else t[1][:57] + '...'
            f.write(f'| {i} | {t[0]} | {en} |\n')


if __name__ == '__main__':
    main()
