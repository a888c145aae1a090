ksv.updatePage({
"nonordinary": false,
"currentpage": "1_3q",
"pagename": "Question \"one\"",
"scriptstorun": ["piObj.question(0, '#123456')"],
"contents":	"<div class=\"kv-question kv-question-pi\">" +
"<div id=\"qbar\" class=\"kv-question-bar\" style=\"position:absolute; left:0px; top:10px; width:1008px;\"><span class=\"kv-question-title\">Question \"one\"</span></div>" +
"<div class=\"kv-question-top\" style=\"position:absolute; left:20px; top:50px; width:968px; height:150px;\">" +
"<div class=\"kv-question-stem\" id=\"ksvStem\"><span style='text-align:left; margin-left:0px;'>Click the roof and the door.</span></div>" +
"</div>" +
"<div class=\"kv-question-bottom\" style=\"position:absolute; left:20px; top:210px; width:968px; height:340px;\">" +
"<div class=\"kv-pi\" id=\"piPicture\" style=\"position:relative; width:8px; height:6px;\">" +
"<img class=\"kv-pi-image\" src=\"images/questions/house.png\" alt=\"\" style=\"width:8px; height:6px;\">" +
"<button type=\"button\" class=\"kv-pi-target\" id=\"piTarget0\" data-num=\"0\" style=\"position:absolute; left:1px; top:0px; width:6px; height:2px;\"></button><button type=\"button\" class=\"kv-pi-target\" id=\"piTarget1\" data-num=\"1\" style=\"position:absolute; left:3px; top:3px; width:2px; height:3px;\"></button>" +
"</div>" +
"</div>" +
"<button type=\"button\" id=\"ksvDone\" class=\"kv-done-button\" style=\"position:absolute; left:880px; top:570px; width:100px; height:40px;\"><span>Done</span></button>" +
"</div>"
});
